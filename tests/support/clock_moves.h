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

}  // namespace support
