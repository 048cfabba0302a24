// The energy's count-down on the main menu meets every way a player moves the device's clock. While the game runs it
// counts the time that really passes, so a clock set and put right gives and takes nothing; between launches the
// calendar is all there is, and a wait it leaves longer than one refill is held to one refill.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/calendar.h"
#include "core/player/data_manager.h"
#include "support/clock_moves.h"
#include "support/session_test.h"

namespace game {
namespace {

using support::ClockMove;

constexpr int kRefillSeconds = 30 * 60;
constexpr int kCap = 10;

// What the top bar shows: the balance, and the count-down in seconds while it shows.
struct EnergyShown {
    int energy = 0;
    std::optional<int> secondsLeft;
};

int SecondsOf(const std::string& countDown) {
    int minutes = 0, seconds = 0;
    if (std::sscanf(countDown.c_str(), "%d:%d", &minutes, &seconds) != 2) ADD_FAILURE() << "count-down " << countDown;
    return minutes * 60 + seconds;
}

// The top bar's energy, a session at a time.
class EnergyShownTest : public support::SessionTest {
protected:
    EnergyShown Shown() {
        const std::string balance = TextOf("MainMenu/Energy");
        EnergyShown shown{.energy = std::stoi(balance.substr(0, balance.find('/')))};
        if (Shows("Energy/CoolDown")) shown.secondsLeft = SecondsOf(TextOf("Energy/CoolDown"));
        return shown;
    }
    void Move(const ClockMove& move, int sign) { SetClock(sign * move.byMs / 1000.0); }
    void ToTheMenu() {
        Play("until MainMenu\nwait 1\ngone PopupLoading");
        Wait(2);
    }
    void OpenWith(int energy) {
        Play(fmt::format("given level=2 energy={} away=0", energy));
        ToTheMenu();
    }
    void Relaunch() {
        Quit();
        ToTheMenu();
    }
    // The count-down never shows more than a refill, and it moves.
    void ExpectCounting(const EnergyShown& shown) {
        ASSERT_TRUE(shown.secondsLeft) << "no count-down at " << shown.energy;
        EXPECT_GT(*shown.secondsLeft, 0);
        EXPECT_LE(*shown.secondsLeft, kRefillSeconds);
        Wait(2);
        const EnergyShown later = Shown();
        ASSERT_TRUE(later.secondsLeft);
        EXPECT_LT(*later.secondsLeft, *shown.secondsLeft) << "the count-down stood still";
    }
};

class EnergyClockTest : public EnergyShownTest, public testing::WithParamInterface<ClockMove> {};

// Energy at 0: while the game runs only the time that really passed pays; between launches the calendar's time does.
TEST_P(EnergyClockTest, ACountingRefill) {
    const ClockMove move = GetParam();
    OpenWith(0);
    const EnergyShown before = Shown();
    ASSERT_EQ(before.energy, 0);
    ASSERT_TRUE(before.secondsLeft);

    if (!move.betweenLaunches) {
        Move(move, +1);
        Wait(2);
        const EnergyShown moved = Shown();
        EXPECT_EQ(moved.energy, 0);
        ASSERT_TRUE(moved.secondsLeft);
        EXPECT_NEAR(*moved.secondsLeft, *before.secondsLeft - 2, 1) << "the count-down went with the clock";
        ExpectCounting(moved);
        Move(move, -1);
        Wait(2);
        const EnergyShown right = Shown();
        EXPECT_EQ(right.energy, 0) << "the round trip paid";
        ASSERT_TRUE(right.secondsLeft);
        EXPECT_NEAR(*right.secondsLeft, *before.secondsLeft - 6, 1);
        // The time that really passes still pays, a point at a time.
        AdvanceClock(*right.secondsLeft + 1);
        Wait(2);
        EXPECT_EQ(Shown().energy, 1);
        return;
    }

    Quit();
    Move(move, +1);
    ToTheMenu();
    const EnergyShown moved = Shown();
    const int secondsOn = static_cast<int>(move.byMs / 1000);
    const int paid = secondsOn < *before.secondsLeft ? 0 : (secondsOn - *before.secondsLeft) / kRefillSeconds + 1;
    EXPECT_EQ(moved.energy, std::min(paid, kCap));
    if (moved.energy < kCap) ExpectCounting(moved);
    Quit();
    Move(move, -1);
    ToTheMenu();
    const EnergyShown right = Shown();
    EXPECT_GE(right.energy, moved.energy) << "energy that came was taken back";
    if (right.energy < kCap) ExpectCounting(right);
}

// Full energy has nothing to count, whichever way the clock goes.
TEST_P(EnergyClockTest, AFullBalance) {
    const ClockMove move = GetParam();
    OpenWith(kCap);
    for (const int sign : {+1, -1}) {
        if (move.betweenLaunches) Quit();
        Move(move, sign);
        move.betweenLaunches ? ToTheMenu() : Wait(3);
        const EnergyShown shown = Shown();
        EXPECT_GE(shown.energy, kCap);  // a new day's gift may bring more
        EXPECT_FALSE(shown.secondsLeft) << *shown.secondsLeft;
    }
}

INSTANTIATE_TEST_SUITE_P(Moves, EnergyClockTest, testing::ValuesIn(support::kClockMoves),
                         [](const auto& info) { return support::TestNameOf(info.param); });

// Online the back end keeps the count: while the game runs, the clock set and put right asks it nothing early and the
// count-down goes on; when it ends the back end is asked once.
class OnlineEnergyClockTest : public EnergyClockTest {};

TEST_P(OnlineEnergyClockTest, ACountingRefill) {
    const ClockMove move = GetParam();
    support::TestBackend& backend = SignInAsGuest("online");
    backend.Answer("/brek/home/reload-property", {{.body = R"({"energy": 4})"}});
    BrekDataManager::Instance()->UpdateProperty(
        UserProperty{.energy = 3, .nextEnergyTime = base::IsoText(now + std::chrono::minutes(10))});
    Wait(2);
    const EnergyShown before = Shown();
    ASSERT_TRUE(before.secondsLeft);
    for (const int sign : {+1, -1}) {
        Move(move, sign);
        Wait(2);
        const EnergyShown shown = Shown();
        EXPECT_EQ(shown.energy, 3);
        ASSERT_TRUE(shown.secondsLeft);
        EXPECT_NEAR(*shown.secondsLeft, *before.secondsLeft - (sign > 0 ? 2 : 4), 1);
    }
    EXPECT_TRUE(backend.Received("/brek/home/reload-property").empty());
    AdvanceClock(10 * 60);
    Wait(3);
    EXPECT_EQ(backend.Received("/brek/home/reload-property").size(), 1u);
    EXPECT_EQ(Shown().energy, 4);
}

std::vector<ClockMove> DuringPlay() {
    std::vector<ClockMove> moves;
    std::ranges::copy_if(support::kClockMoves, std::back_inserter(moves),
                         [](const ClockMove& move) { return !move.betweenLaunches; });
    return moves;
}

INSTANTIATE_TEST_SUITE_P(Moves, OnlineEnergyClockTest, testing::ValuesIn(DuringPlay()),
                         [](const auto& info) { return support::TestNameOf(info.param); });

// Online, the refill asked for at the end of the count is refused, or never answered, or answered late, after the clock
// was set and put right. A refusal is told, and the count goes on: the count-down shows a refill afresh and moves, and
// at its end the back end is asked again and the point comes. A late answer holds.
struct RefillAnswer {
    const char* name;
    support::TestBackend::Reply first;
    bool refused;
};

const RefillAnswer kRefillAnswers[] = {
    {"Refused", {.status = 500, .body = R"({"error": "busy"})"}, true},
    {"NeverAnswered", {.drop = true}, true},
    {"AnsweredLate", {.body = R"({"energy": 4})", .delay = 2}, false},
};

class OnlineEnergyRefusalTest : public EnergyShownTest,
                                public testing::WithParamInterface<std::tuple<ClockMove, RefillAnswer>> {
protected:
    static const ClockMove& TheMove() { return std::get<0>(GetParam()); }
    static const RefillAnswer& TheAnswer() { return std::get<1>(GetParam()); }
};

TEST_P(OnlineEnergyRefusalTest, TheCountGoesOnAndAsksAgainAtItsEnd) {
    constexpr char kRefill[] = "/brek/home/reload-property";
    support::TestBackend& backend = SignInAsGuest("online");
    backend.Answer(kRefill, {TheAnswer().first, {.body = R"({"energy": 4})"}});
    BrekDataManager::Instance()->UpdateProperty(
        UserProperty{.energy = 3, .nextEnergyTime = base::IsoText(now + std::chrono::minutes(10))});
    Wait(2);
    Move(TheMove(), +1);
    Wait(2);
    Move(TheMove(), -1);
    AdvanceClock(10 * 60);
    Wait(6);
    ASSERT_EQ(backend.Received(kRefill).size(), 1u);
    if (TheAnswer().refused) {
        Until("PopupMessage");
        Tap("\"OK\"");
        Gone("PopupMessage");
    }
    const EnergyShown after = Shown();
    EXPECT_EQ(after.energy, TheAnswer().refused ? 3 : 4);
    ExpectCounting(after);
    if (!TheAnswer().refused) return;

    AdvanceClock(kRefillSeconds - 60);
    Wait(2);
    EXPECT_EQ(backend.Received(kRefill).size(), 1u) << "asked again before the count's end";
    AdvanceClock(60);
    Wait(3);
    EXPECT_EQ(backend.Received(kRefill).size(), 2u) << "not asked again at the count's end";
    EXPECT_EQ(Shown().energy, 4);
}

INSTANTIATE_TEST_SUITE_P(Moves, OnlineEnergyRefusalTest,
                         testing::Combine(testing::ValuesIn(DuringPlay()), testing::ValuesIn(kRefillAnswers)),
                         [](const auto& info) {
                             return support::TestNameOf(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace game
