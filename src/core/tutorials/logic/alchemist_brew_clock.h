// When an alchemist's pot has finished brewing.
#pragma once

#include <cstdint>

namespace game::AlchemistBrewClock {

inline std::int64_t EndUnixMs(std::int64_t startUnixMs, int durationMinutes) {
    return startUnixMs + durationMinutes * 60'000LL;
}

inline bool IsDone(std::int64_t startUnixMs, int durationMinutes, std::int64_t nowUnixMs) {
    return nowUnixMs >= EndUnixMs(startUnixMs, durationMinutes);
}

}  // namespace game::AlchemistBrewClock
