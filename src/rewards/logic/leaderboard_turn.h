// When the board is asked for again after an answer whose week's turn the device's clock has passed already.
#pragma once

#include <algorithm>
#include <cstdint>

namespace game::LeaderboardTurn {

inline constexpr float kLongestWaitSeconds = 7 * 24 * 60 * 60;

// The back end's clock is behind the device's by at least as long as the device has seen that turn passed: it is asked
// again after that long, never sooner than `soonestSeconds` and never later than a week. An answer still over is later
// by the wait before it, so the asks grow twice as far apart each time: a clock a few seconds ahead has the new week
// within seconds, and one set days or a year on is hardly asked again at all.
inline float SecondsToAskAgain(std::int64_t turnMs, std::int64_t nowMs, float soonestSeconds) {
    const float late = static_cast<float>(nowMs - turnMs) / 1000;
    return std::clamp(late, soonestSeconds, std::max(soonestSeconds, kLongestWaitSeconds));
}

}  // namespace game::LeaderboardTurn
