// The alchemist's pots through every move of the device's clock and of its zone, in each of their states: empty,
// brewing and ready, where the device keeps the pots and where the back end does. What is judged is what the player
// sees on the pot (its count-down and its buttons) and what collecting it gives.
#include <cstdio>

#include "base/calendar.h"
#include "core/player/power_up_data.h"
#include "engine/scene/signals.h"
#include "offline/alchemy/alchemy_service.h"
#include "rewards_test.h"
#include "store/user/snapshot_store.h"
#include "support/clock_moves.h"

namespace game {
namespace {

using support::ClockMove;
using support::kClockMoves;

constexpr std::int64_t kBrewSeconds = 2 * 3600;

// "1:59:58" as seconds.
std::int64_t SecondsIn(const std::string& countDown) {
    int hours = 0, minutes = 0, seconds = 0;
    if (std::sscanf(countDown.c_str(), "%d:%d:%d", &hours, &minutes, &seconds) != 3) {
        ADD_FAILURE() << "no count-down in \"" << countDown << "\"";
        return -1;
    }
    return hours * 3600 + minutes * 60 + seconds;
}

enum class PotState { Empty, Brewing, Ready };

// A clock move, set and put right; or, in its place, a zone move and the way home an hour later.
struct PotCase {
    PotState state;
    ClockMove move;
    std::optional<support::ZoneMove> zone;
};

std::string NameOf(const testing::TestParamInfo<PotCase>& info) {
    constexpr const char* kStates[] = {"Empty", "Brewing", "Ready"};
    const auto& [state, move, zone] = info.param;
    return std::string(kStates[static_cast<int>(state)]) + "_" +
           (zone ? support::TestNameOf(*zone) : support::TestNameOf(move));
}

void PrintTo(const PotCase& pot, std::ostream* out) {
    *out << static_cast<int>(pot.state) << ", " << (pot.zone ? pot.zone->Name() : pot.move.Name());
}

std::vector<PotCase> AllCases() {
    std::vector<PotCase> cases;
    for (const PotState state : {PotState::Empty, PotState::Brewing, PotState::Ready}) {
        for (const ClockMove& move : kClockMoves) cases.push_back({state, move});
    }
    return cases;
}

// A brew begun an hour before the zone moves (or summer time changes), seen after the move and on the way home.
std::vector<PotCase> ZoneCases() {
    std::vector<PotCase> cases;
    for (const PotState state : {PotState::Empty, PotState::Brewing, PotState::Ready}) {
        for (const support::ZoneMove& zone : support::ZoneMoves())
            cases.push_back({state, {support::kHourMs, zone.betweenLaunches}, zone});
    }
    return cases;
}

// Where the device keeps the pots.
class AlchemistClockTest : public RewardsTest, public testing::WithParamInterface<PotCase> {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        if (const auto& zone = GetParam().zone) {
            SetZone(zone->from);
            now = zone->At() - std::chrono::hours(1);
        }
        StartOffline("level=19 amber=3 flower=20");
        OpenAlchemist();
    }

    virtual void OpenAlchemist() {
        Play("tap BtnAlchemist\nuntil Pot0");
        Wait(0.5);
    }

    // The clock set by `byMs` as the row does it (a zone row: moved there for a positive `byMs`, home for a negative
    // one); after a relaunch, what a day's or a year's turn brings first is taken, and the alchemist opened again.
    void Move(std::int64_t byMs) {
        const auto relaunch = [this] {
            Play("until MainMenu\nwait 1\ngone PopupLoading");
            Wait(3);
            if (Shows("WelcomeBack/Claim"))
                Play("tap WelcomeBack/Claim\ntap Collected/Continue\nuntil DailyRewards\nwait 1");
            if (Shows("DailyRewards/Preview"))
                Play("tap DailyRewards/Preview\nwait 1\ntap DailyRewards/Close\ngone DailyRewards");
            OpenAlchemist();
        };
        if (const auto& zone = GetParam().zone) {
            byMs > 0 ? zone->Make(*this, relaunch) : zone->Back(*this, relaunch);
        } else {
            GetParam().move.Set(*this, byMs, relaunch);
        }
        if (!GetParam().move.betweenLaunches) Wait(1.5);
    }

    void Brew() {
        Play("tap Pot0/Brew\nuntil Pot0/Skip");
        _brewedAtBootMs = bootMs;
    }

    // What a brew may give, held.
    static int RewardsHeld() {
        int held = Balances().genes + Balances().towerBooster;
        for (const auto& powerUp : BrekDataManager::Instance()->GetPowerUpData()->Info)
            held += powerUp ? powerUp->quantity : 0;
        return held;
    }

    // A brewing pot counts no more than its length and moves; while the game runs it counts the time that passed and
    // nothing of the clock's setting. Once over it stays over.
    void SeeBrewing() {
        if (Shows("Pot0/Collect")) {
            _wasOver = true;
            EXPECT_FALSE(Shows("Pot0/Skip"));
            return;
        }
        EXPECT_FALSE(_wasOver) << "a brew that was over brews again";
        ASSERT_TRUE(Shows("Pot0/Skip"));
        const std::int64_t left = SecondsIn(TextOf("Pot0/Time"));
        EXPECT_LE(left, kBrewSeconds);
        if (!GetParam().move.betweenLaunches) {
            const std::int64_t passed = (bootMs - _brewedAtBootMs) / 1000;
            EXPECT_NEAR(left, kBrewSeconds - passed, 1) << "it counts the time that passed, and only that";
        }
        Wait(1.5);
        if (!Shows("Pot0/Collect")) EXPECT_LT(SecondsIn(TextOf("Pot0/Time")), left) << "it counts down";
    }

    void SeeReady() {
        EXPECT_TRUE(Shows("Pot0/Collect")) << "a brew that was over stays over";
        EXPECT_FALSE(Shows("Pot0/Skip")) << "a ready brew is never offered a speed-up";
    }

    void SeeEmpty() {
        EXPECT_TRUE(Shows("Pot0/Brew"));
        EXPECT_FALSE(Shows("Pot0/Skip") || Shows("Pot0/Collect"));
    }

    void Collect() {
        const int held = RewardsHeld();
        Play("tap Pot0/Collect\nuntil Notice/Ok");
        EXPECT_FALSE(Shows("PopupMessage")) << TextOf("PopupMessage");
        Play("tap Notice/Ok\nuntil Pot0/Brew");
        EXPECT_GT(RewardsHeld(), held) << "the brew's reward is paid";
    }

    std::int64_t _brewedAtBootMs = 0;
    bool _wasOver = false;
};

TEST_P(AlchemistClockTest, APotKeepsItsTimeWhateverTheClockSays) {
    const ClockMove& move = GetParam().move;
    switch (GetParam().state) {
        case PotState::Empty:
            // Started while the clock is set, and counting on once it is put right.
            SeeEmpty();
            Move(move.byMs);
            SeeEmpty();
            Brew();
            SeeBrewing();
            Move(-move.byMs);
            SeeBrewing();
            break;
        case PotState::Brewing:
            Brew();
            SeeBrewing();
            Move(move.byMs);
            SeeBrewing();
            Move(-move.byMs);
            SeeBrewing();
            break;
        case PotState::Ready:
            // Over by the time that passed; collected while the clock is still set, and nothing brews after.
            Brew();
            AdvanceClock(kBrewSeconds);
            Play("until Pot0/Collect");
            Move(move.byMs);
            SeeReady();
            Collect();
            Move(-move.byMs);
            SeeEmpty();
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMove, AlchemistClockTest, testing::ValuesIn(AllCases()), NameOf);
INSTANTIATE_TEST_SUITE_P(EveryZoneMove, AlchemistClockTest, testing::ValuesIn(ZoneCases()), NameOf);

// A brew that ends with another screen up is marked over in the save all the same, in the frames after its end (the
// device asleep through it, or the game running on, its clock set back a day meanwhile), so that a game killed then
// keeps it, and as the game is paused. Closed, and the clock set back a day, it is still ready.
TEST_F(RewardsTest, ABrewThatEndsOutOfSightStaysOverAfterTheClockGoesBack) {
    const struct {
        const char* away;
        int pot;  // which of the three open pots brews
    } kWaysAway[] = {
        {"clock +7201\nwait 60", 0},
        {"clock +7201\nminimise\nrestore", 1},
        {"clock +7201\nwait 0.1", 2},
        {"setclock -86400\nclock +7201\nwait 0.1", 0},
    };
    for (const auto& [away, pot] : kWaysAway) {
        SCOPED_TRACE(away);
        StartOffline("level=19 amber=3");
        Play(
            fmt::format("tap BtnAlchemist\nuntil Pot{0}/Brew\ntap Pot{0}/Brew\nuntil Pot{0}/Skip\ntap Alchemy/Back\n"
                        "gone Alchemy\n{1}",
                        pot, away));
        EXPECT_FALSE(AlchemyService::ReadPot(pot + 1)->SkippedBy.empty()) << "the save holds it over";
        Quit();
        SetClock(-static_cast<double>(support::kDayMs) / 1000);
        Play("include steps/take_daily_reward.steps\ntap BtnAlchemist\nuntil Pot0\nwait 1");
        const std::string cell = fmt::format("Pot{}/", pot);
        EXPECT_TRUE(Shows(cell + "Collect") && !Shows(cell + "Skip")) << "a brew that was over stays over";
        if (Shows(cell + "Collect"))  // the pot is free for the next way away
            Play(fmt::format("tap {0}Collect\nuntil Notice/Ok\ntap Notice/Ok\nuntil {0}Brew", cell));
        Quit();
    }
}

// Where the back end keeps the pots: it times a brew by its own clock and says when it is ready. The device counts no
// more than a brew's length by the time that passes, and never refuses a collect of a pot the back end calls ready.
class OnlineAlchemistClockTest : public AlchemistClockTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        _backend = &StartOnline();
    }

    void OpenAlchemist() override {
        engine::SendSignal("MainMenu", "PortalAlchemist");
        Until("Pot0");
        Wait(0.5);
    }

    void AnswerPot(std::string_view status, std::int64_t startedAt) {
        _backend->AnswerJson("/brek/alchemy/list",
                             fmt::format(R"({{"alchemizeDurationInMins": 120, "skipAlchemizingCostByFlower": 5,
                                "pots": [{{"id": 1, "status": "{}", "reward": "CURRENCY_GENES", "rewardAmount": 30,
                                "startAlchemizingTime": {}}}]}})",
                                         status, startedAt));
    }

    support::TestBackend* _backend = nullptr;
};

TEST_P(OnlineAlchemistClockTest, APotKeepsTheBackEndsTime) {
    const ClockMove& move = GetParam().move;
    if (GetParam().state == PotState::Brewing) {
        AnswerPot("ALCHEMIZING", base::UnixNowMs());
        _brewedAtBootMs = bootMs;
        OpenAlchemist();
        SeeBrewing();
        Move(move.byMs);
        // A clock set on while the game is closed shows the brew over early, as the device counts; the back end
        // still says when it is.
        if (move.betweenLaunches && move.byMs > 0) return;
        SeeBrewing();
        Move(-move.byMs);
        SeeBrewing();
        return;
    }
    AnswerPot("ALCHEMIZED", base::UnixNowMs() - kBrewSeconds * 1000);
    _backend->AnswerJson("/brek/alchemy/update", R"({"pot": {"id": 1, "status": "UNBLOCKED"}})");
    OpenAlchemist();
    Move(move.byMs);
    SeeReady();
    Move(-move.byMs);
    SeeReady();
    Play("tap Pot0/Collect\nuntil Notice/Ok\ntap Notice/Ok\nuntil Pot0/Brew");
    ASSERT_FALSE(_backend->Received("/brek/alchemy/update").empty()) << "the collect went to the back end";
    EXPECT_EQ(_backend->Received("/brek/alchemy/update").back().query.at("action"), "COLLECT_REWARD");
}

std::vector<PotCase> OnlineCases() {
    std::vector<PotCase> cases;
    for (const PotState state : {PotState::Brewing, PotState::Ready}) {
        for (const ClockMove& move : kClockMoves) cases.push_back({state, move});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryMove, OnlineAlchemistClockTest, testing::ValuesIn(OnlineCases()), NameOf);

// A back end whose clock runs a year ahead starts brews that would end a year on: a pot shows its own two hours in
// every frame in which it shows a count at all, whether the list brought it or the answer to a tap on Brew.
TEST_F(RewardsTest, APotStartedAYearAheadNeverShowsMoreThanItsLength) {
    support::TestBackend& backend = StartOnline();
    const std::int64_t aYearOn = base::UnixNowMs() + support::kYearMs;
    backend.AnswerJson("/brek/alchemy/list", fmt::format(R"({{"alchemizeDurationInMins": 120, "pots": [
        {{"id": 1, "status": "ALCHEMIZING", "reward": "CURRENCY_GENES", "rewardAmount": 30, "startAlchemizingTime": {}}},
        {{"id": 2, "status": "UNBLOCKED"}}]}})",
                                                         aYearOn));
    backend.AnswerJson("/brek/alchemy/update", fmt::format(R"({{"pot": {{"id": 2, "status": "ALCHEMIZING",
        "reward": "TOWER_BOOSTER", "rewardAmount": 1, "startAlchemizingTime": {}}}}})",
                                                           aYearOn));
    const auto watch = [&](std::string_view time) {
        int counted = 0;
        for (int frame = 0; frame < 600 && counted < 60; ++frame, Frames(1)) {
            if (!Shows(time)) continue;
            ++counted;
            ASSERT_LE(SecondsIn(TextOf(time)), kBrewSeconds) << time << " in frame " << frame;
        }
        EXPECT_EQ(counted, 60) << time << " showed a count";
    };
    engine::SendSignal("MainMenu", "PortalAlchemist");
    watch("Pot0/Time");
    Tap("Pot1/Brew");
    watch("Pot1/Time");
}

}  // namespace
}  // namespace game
