// The clock that waits count by (a refill, a brew, an ad's cool-down), and how they meet a clock that went back.
//
// While the game runs, a wait counts the time that really passes: the wait clock starts from the calendar clock at
// launch and from then on moves only with the device's boot clock, which no setting of the calendar clock moves and
// which goes on while the device sleeps. A player who sets the clock back or forward, and right again, while the game
// runs gains and loses nothing. Between launches the calendar clock is all there is, so each launch starts the wait
// clock from it again, and a wait that was over at the last look before the game was closed stays over, however far
// the clock went back since. Calendar days (the daily reward, the check-in, the week's turn) are the calendar clock's.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace base {

// Unix milliseconds by the wait clock: the calendar clock as it read at StartWaitClock, moved on by the boot clock.
// With no boot clock given it is the calendar clock itself, as in tests that play no clock moves.
std::int64_t WaitNowMs();

// At each launch: the wait clock takes the calendar clock's time afresh. The first read starts it when nothing has.
void StartWaitClock();

// The wait clock's time as this launch started it: a wait that ended after it ended as the time really passed. 0 with
// no boot clock, when every time read is the calendar's own.
std::int64_t WaitClockStartMs();

// The boot clock, in milliseconds from any fixed moment: the platform's, or a test's virtual one. It holds for the
// rest of the run, and the wait clock starts again from it.
void SetBootClock(std::function<std::int64_t()> nowMs);

// What this launch knows of the last look at the open save's waits in an earlier launch: the wait clock's time then
// (as the game was paused or closed), and the wait clock's time as this launch started it.
struct WaitLook {
    std::int64_t lastLookMs = INT64_MIN;
    std::int64_t launchStartMs = INT64_MIN;
};

// Whether a wait of `lengthMs` that was to end at `endMs` was over at the last look, seen at `nowMs`. Only a wait from
// an earlier launch can be: one begun before this launch, or one that ends more than its length from now (stamped by a
// clock then ahead of this one). A wait begun in this launch is judged by this launch's clock alone.
constexpr bool WasOverAtLastLook(std::int64_t endMs, std::int64_t lengthMs, std::int64_t nowMs, WaitLook look) {
    return endMs <= look.lastLookMs && (endMs - lengthMs < look.launchStartMs || endMs - nowMs > lengthMs);
}

// Where a wait of `lengthMs` that was to end at `endMs` ends, seen at `nowMs`. A wait over at the last look stays over,
// whatever the clock did since: it ends now at the latest. A clock that went back would otherwise leave more than the
// wait's own length to go: the wait then starts again from now at its own length, so nothing waits longer than the
// wait it showed. The caller keeps what this returns, or the wait would slide with the clock for ever.
constexpr std::int64_t WaitEndSeenAt(std::int64_t endMs, std::int64_t lengthMs, std::int64_t nowMs, WaitLook look) {
    if (WasOverAtLastLook(endMs, lengthMs, nowMs, look)) return endMs < nowMs ? endMs : nowMs;
    return endMs - nowMs > lengthMs ? nowMs + lengthMs : endMs;
}

// A wait whose end another clock gave (the back end's, which keeps its own time), or one that is kept in no save: by
// this launch's clock alone.
constexpr std::int64_t WaitEndSeenAt(std::int64_t endMs, std::int64_t lengthMs, std::int64_t nowMs) {
    return WaitEndSeenAt(endMs, lengthMs, nowMs, WaitLook{});
}

// A wait that the device stamped by the wait clock and keeps in the open save (an ad spin's, a brew's, a refill's, a
// day's free plays'), judged with what this launch knows of the save's last look.
WaitLook LastWaitLook();
bool SavedWaitWasOver(std::int64_t endMs, std::int64_t lengthMs, std::int64_t nowMs);
std::int64_t SavedWaitEndSeenAt(std::int64_t endMs, std::int64_t lengthMs, std::int64_t nowMs);

// The save's last look, as it is opened (none for a save that never recorded one), and cleared as it is closed.
void SetLastWaitLook(std::optional<std::int64_t> lastLookMs);

// The time left to a wait as a count-down shows it: "04:05" under an hour, "1:59:55" from an hour on; whole seconds,
// rounded down, and "00:00" for a wait that is over.
std::string CountDownText(std::int64_t msLeft);

}  // namespace base
