// Waits that count against the device's calendar clock (a refill, a brew, an ad's cool-down) and the clock going back.
#pragma once

#include <cstdint>

namespace base {

// Where a wait of `lengthMs` that was to end at `endMs` ends, seen at `nowMs`. A clock that went back would leave more
// than the wait's own length to go: the wait then starts again from now at its own length, so nothing waits longer than
// the wait it showed. The caller keeps what this returns, or the wait would slide with the clock for ever.
constexpr std::int64_t WaitEndSeenAt(std::int64_t endMs, std::int64_t lengthMs, std::int64_t nowMs) {
    return endMs - nowMs > lengthMs ? nowMs + lengthMs : endMs;
}

}  // namespace base
