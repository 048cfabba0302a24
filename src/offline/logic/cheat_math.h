// Sums for debugging tools that hand out power-ups or finish brews. Times are Unix milliseconds.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "store/user/user_rows.h"

namespace game {

namespace PowerupCheatMath {

std::map<std::string, UserPowerupLocal> SnapshotByCode(const std::vector<UserPowerupLocal>& rows);
// The codes that have no row, in their own order.
std::vector<std::string> MissingCodes(std::vector<std::string> catalogCodes, const std::vector<UserPowerupLocal>& rows);

}  // namespace PowerupCheatMath

namespace AlchemyCheatMath {

inline constexpr std::int64_t kMsPerMinute = 60'000;

constexpr bool IsElapsed(std::int64_t nowMs, std::int64_t startMs, int durationMinutes, bool skipped) {
    return skipped || startMs <= nowMs - durationMinutes * kMsPerMinute;
}

// The start of a brew that finished a second ago.
constexpr std::int64_t ReadyStartMs(std::int64_t nowMs, int durationMinutes) {
    return nowMs - durationMinutes * kMsPerMinute - 1000;
}

}  // namespace AlchemyCheatMath

}  // namespace game
