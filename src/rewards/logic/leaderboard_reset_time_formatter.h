// The time left until the leaderboard's weekly reset, as its popup shows it.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>

namespace game::LeaderboardResetTimeFormatter {

inline bool IsElapsed(std::int64_t remainingMs) {
    return remainingMs < 1;
}

// "1D:4H:30M"
inline std::string Format(std::int64_t remainingMs) {
    const std::int64_t minutes = IsElapsed(remainingMs) ? 0 : remainingMs / 60'000;
    return fmt::format("{}D:{}H:{}M", minutes / (24 * 60), minutes / 60 % 24, minutes % 60);
}

}  // namespace game::LeaderboardResetTimeFormatter
