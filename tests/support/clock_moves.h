// The ways a player moves a device's clock, for the tests of every wait: set back or on by an hour, a day or a year,
// while the game runs or while it is closed, and then put right. Each wait goes through every row in each of its
// states (counting, over, full), and each row asks the same: the wait never shows more than its length, it moves,
// what was over stays over, and a round trip while the game runs gives and takes nothing.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "base/calendar.h"

namespace support {

struct ClockMove {
    std::int64_t byMs = 0;         // how far the calendar clock is set; below 0 is back
    bool betweenLaunches = false;  // set while the game is closed, and put right while it is closed again

    std::string Name() const;  // "a day back during play"

    // Sets the device's clock by `byMs` as this row does it: at once while the game runs, or between a quit and the
    // next launch, which `relaunch` makes as the test's fixture starts the game.
    template <class Driver, class Relaunch>
    void Set(Driver& driver, std::int64_t byMs, Relaunch&& relaunch) const {
        if (betweenLaunches) driver.Quit();
        driver.SetClock(static_cast<double>(byMs) / 1000);
        if (betweenLaunches) relaunch();
    }
};

inline constexpr std::int64_t kHourMs = 3'600'000;
inline constexpr std::int64_t kDayMs = 24 * kHourMs;
inline constexpr std::int64_t kYearMs = 365 * kDayMs;

inline constexpr std::array<ClockMove, 12> kClockMoves = {{
    {-kHourMs, false},
    {-kDayMs, false},
    {-kYearMs, false},  //
    {+kHourMs, false},
    {+kDayMs, false},
    {+kYearMs, false},  //
    {-kHourMs, true},
    {-kDayMs, true},
    {-kYearMs, true},  //
    {+kHourMs, true},
    {+kDayMs, true},
    {+kYearMs, true},
}};

// The rows whose move is made while the game is closed.
inline std::vector<ClockMove> MovesBetweenLaunches() {
    std::vector<ClockMove> moves;
    for (const ClockMove& move : kClockMoves)
        if (move.betweenLaunches) moves.push_back(move);
    return moves;
}

inline std::string ClockMove::Name() const {
    const std::int64_t size = byMs < 0 ? -byMs : byMs;
    const std::string how = size == kHourMs ? "an hour" : size == kDayMs ? "a day" : "a year";
    return how + (byMs < 0 ? " back" : " on") + (betweenLaunches ? " between launches" : " during play");
}

// "ADayBackBetweenLaunches": the row's name as a parameterised test's.
inline std::string TestNameOf(const ClockMove& move) {
    std::string name;
    bool capital = true;
    for (const char c : move.Name()) {
        if (c != ' ') name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        capital = c == ' ';
    }
    return name;
}

// While the game runs, a wait of `seconds` that has just begun: the row's move and its putting right end nothing, and
// the wait ends once that much time has really passed, not a minute sooner. `ended` looks as the player does.
template <class Driver, class Ended>
void ExpectTheWaitToHoldThroughTheMove(Driver& driver, const ClockMove& move, double seconds, Ended&& ended) {
    const double by = static_cast<double>(move.byMs) / 1000;
    driver.SetClock(by);
    EXPECT_FALSE(ended()) << "ended by the clock's being set";
    driver.SetClock(-by);
    EXPECT_FALSE(ended()) << "ended by the clock's being put right";
    driver.AdvanceClock(seconds - 60);
    EXPECT_FALSE(ended()) << "ended a minute early";
    driver.AdvanceClock(60);
    EXPECT_TRUE(ended()) << "not ended once its time had passed";
}

// What a day's thing given once (a free play, the free spin) meets on the row's round trip while the game is closed:
// closed, the clock set by the row, opened and closed again, the clock put right, and opened. `look` gives what the
// player sees, and `relaunch` starts the game as the test's fixture does; after the trip the player sees what they saw
// before it, and a row that stays on the day (an hour back) sees it on the way too.
template <class Driver, class Relaunch, class Look>
void ExpectTheRoundTripToGiveNothing(Driver& driver, const ClockMove& move, Relaunch&& relaunch, Look&& look) {
    const auto before = look();
    for (const std::int64_t by : {move.byMs, -move.byMs}) {
        driver.Quit();
        driver.SetClock(static_cast<double>(by) / 1000);
        relaunch();
        if (by == move.byMs && by >= -kHourMs && by <= kHourMs)
            EXPECT_EQ(look(), before) << "with the clock set " << move.Name();
    }
    EXPECT_EQ(look(), before) << "put right after " << move.Name();
}

// The ways a device's zone moves under a player: a flight east or west, of one to 26 hours, or summer time beginning
// or ending in the zone it is in, while the game runs or while it is closed. The move is made at `at`, when each row
// gives both zones' offsets as their own clocks then show them, so that a test tells the player's dates from them and
// never from the zone database it tests. Each thing of a day (a free play, the free spin, the daily reward) is taken an
// hour before, in the zone moved from, and each wait (a brew) begun then; each row asks what the player sees after it:
// a wait never shows more than its length and what was over stays over, a day's free thing comes once that day, and
// nothing is lost.
struct ZoneMove {
    const char* from;  // zones of the zone database, the same for a change of summer time
    const char* to;
    const char* at;  // UTC
    int fromHours, toHours;
    bool betweenLaunches = false;

    base::DateTime At() const { return *base::ParseTime(at); }
    std::chrono::hours Offset(bool moved) const { return std::chrono::hours(moved ? toHours : fromHours); }
    std::string Name() const;  // "America/Los_Angeles to Asia/Tokyo between launches"

    // Moves the device to `to` as the row does it: the calendar runs on to `at` (if it has not come yet) with the game
    // running or closed, and then the zone changes, before the next launch or while the game runs. `relaunch` starts
    // the game as the test's fixture does.
    template <class Driver, class Relaunch>
    void Make(Driver& driver, Relaunch&& relaunch) const {
        if (betweenLaunches) driver.Quit();
        if (const auto left = At() - driver.now; left > base::Milliseconds(0))
            driver.AdvanceClock(std::chrono::duration<double>(left).count());
        driver.SetZone(to);
        if (betweenLaunches) relaunch();
    }

    // And home again, an hour later, the same way.
    template <class Driver, class Relaunch>
    void Back(Driver& driver, Relaunch&& relaunch) const {
        if (betweenLaunches) driver.Quit();
        driver.AdvanceClock(3600);
        driver.SetZone(from);
        if (betweenLaunches) relaunch();
    }
};

inline std::vector<ZoneMove> ZoneMoves() {
    const ZoneMove kinds[] = {
        {"UTC", "Pacific/Kiritimati", "2026-06-10T20:00:00Z", 0, 14},                    // 14 hours east
        {"America/Los_Angeles", "Asia/Tokyo", "2026-06-10T18:00:00Z", -7, 9},            // 16 east
        {"Asia/Tokyo", "America/Los_Angeles", "2026-06-10T03:00:00Z", 9, -7},            // 16 west
        {"America/New_York", "Australia/Sydney", "2026-06-10T14:00:00Z", -4, 10},        // 14 east
        {"Europe/London", "Europe/Paris", "2026-06-10T21:30:00Z", 1, 2},                 // 1 east
        {"Pacific/Kiritimati", "Etc/GMT+12", "2026-06-10T09:50:00Z", 14, -12},           // 26 west
        {"Etc/GMT+12", "Pacific/Kiritimati", "2026-06-10T11:30:00Z", -12, 14},           // 26 east
        {"Europe/London", "Europe/London", "2026-03-29T01:00:00Z", 0, 1},                // summer time begins
        {"Europe/London", "Europe/London", "2026-10-25T01:00:00Z", 1, 0},                // and ends
        {"America/Los_Angeles", "America/Los_Angeles", "2026-03-08T10:00:00Z", -8, -7},  // at 02:00 there
    };
    std::vector<ZoneMove> moves;
    for (const bool betweenLaunches : {false, true}) {
        for (ZoneMove move : kinds) {
            move.betweenLaunches = betweenLaunches;
            moves.push_back(move);
        }
    }
    return moves;
}

inline std::string ZoneMove::Name() const {
    const std::string how = betweenLaunches ? " between launches" : " during play";
    if (std::string_view(from) != to) return std::string(from) + " to " + to + how;
    return std::string(from) + (toHours > fromHours ? " summer time begins" : " summer time ends") + how;
}

inline void PrintTo(const ZoneMove& move, std::ostream* out) {
    *out << move.Name();
}

// "EuropeLondonSummerTimeBeginsBetweenLaunches": the row's name as a parameterised test's.
inline std::string TestNameOf(const ZoneMove& move) {
    std::string name;
    bool capital = true;
    for (const char c : move.Name()) {
        const bool letter = std::isalnum(static_cast<unsigned char>(c));
        if (letter) name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        capital = !letter;
        if (c == '+') name += "Plus";
    }
    return name;
}

}  // namespace support
