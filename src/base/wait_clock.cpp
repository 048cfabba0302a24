/*
 * Keeps a time that starts at a calendar reading and moves on with the boot clock, and judges
 * saved waits by it. The start pairs one reading of each clock, and the functions that need it
 * make it when it is missing. All state sits in one WaitClock reached through Global.
 */
#include "base/wait_clock.h"

#include <fmt/format.h>

#include <optional>

#include "base/calendar.h"
#include "base/global.h"

namespace base {
namespace {

struct WaitClock {
    std::function<std::int64_t()> boot;
    struct Start {
        std::int64_t calendarMs = 0;
        std::int64_t bootMs = 0;
    };
    std::optional<Start> start;
    std::optional<std::int64_t> lastLook;  // the open save's
};

}  // namespace

std::int64_t WaitNowMs() {
    WaitClock& clock = Global<WaitClock>();
    if (!clock.boot) return UnixNowMs();
    // With a boot clock set, StartWaitClock does fill the start, so the reads below can rely on
    // it.
    if (!clock.start) StartWaitClock();
    // Started at calendar 1,000,000 and boot 5,000, a boot reading of 8,000 gives 1,003,000,
    // whatever the calendar says by then.
    return clock.start->calendarMs + (clock.boot() - clock.start->bootMs);
}

void StartWaitClock() {
    WaitClock& clock = Global<WaitClock>();
    if (clock.boot) clock.start = WaitClock::Start{.calendarMs = UnixNowMs(), .bootMs = clock.boot()};
}

std::int64_t WaitClockStartMs() {
    WaitClock& clock = Global<WaitClock>();
    if (!clock.boot) return 0;
    if (!clock.start) StartWaitClock();
    return clock.start->calendarMs;
}

void SetBootClock(std::function<std::int64_t()> nowMs) {
    WaitClock& clock = Global<WaitClock>();
    clock.boot = std::move(nowMs);
    // The old start holds a reading of the previous boot clock, and a difference between two
    // clocks means nothing.
    clock.start.reset();
}

WaitLook LastWaitLook() {
    const std::optional<std::int64_t> lastLook = Global<WaitClock>().lastLook;
    // The default look lies at the lowest time there is, so ordinary waits do not count as over by
    // it.
    if (!lastLook) return {};
    return {.lastLookMs = *lastLook, .launchStartMs = WaitClockStartMs()};
}

bool SavedWaitWasOver(std::int64_t endMs, std::int64_t lengthMs, std::int64_t nowMs) {
    return WasOverAtLastLook(endMs, lengthMs, nowMs, LastWaitLook());
}

std::int64_t SavedWaitEndSeenAt(std::int64_t endMs, std::int64_t lengthMs, std::int64_t nowMs) {
    return WaitEndSeenAt(endMs, lengthMs, nowMs, LastWaitLook());
}

void SetLastWaitLook(std::optional<std::int64_t> lastLookMs) {
    Global<WaitClock>().lastLook = lastLookMs;
}

std::string CountDownText(std::int64_t msLeft) {
    // A negative rest becomes 0 before it is split up. 59,999 ms shows "00:59" and 3,661,000 ms
    // "1:01:01".
    const std::int64_t seconds = msLeft > 0 ? msLeft / 1000 : 0;
    if (seconds < 3600) return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace base
