// Waits that count against the device's calendar clock (a refill, a brew, an ad's cool-down) and the clock going back.
#pragma once

#include <cstdint>
#include <string>

namespace base {

// Where a wait of `lengthMs` that was to end at `endMs` ends, seen at `nowMs`. A clock that went back would leave more
// than the wait's own length to go: the wait then starts again from now at its own length, so nothing waits longer than
// the wait it showed. The caller keeps what this returns, or the wait would slide with the clock for ever.
constexpr std::int64_t WaitEndSeenAt(std::int64_t endMs, std::int64_t lengthMs, std::int64_t nowMs) {
    return endMs - nowMs > lengthMs ? nowMs + lengthMs : endMs;
}

// The time left to a wait as a count-down shows it: "04:05" under an hour, "1:59:55" from an hour on; whole seconds,
// rounded down, and "00:00" for a wait that is over.
std::string CountDownText(std::int64_t msLeft);

}  // namespace base
