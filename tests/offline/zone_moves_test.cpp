// A day's free things through every move of the device's zone: a flight east or west, and summer time beginning or
// ending, with the game running or closed. The free plays are the player's day's, by the zone the day began in; the
// wheel's free spin and the daily reward are the UTC day's, which no zone moves.
#include "offline/minigames/mini_game_service.h"
#include "offline/rewards/daily_checkin_service.h"
#include "offline/rewards/lucky_spin_service.h"
#include "offline/save/save_reader.h"
#include "offline_test.h"
#include "support/clock_moves.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using support::ZoneMove;

// The midnight after `at` for a player whose clock is `offset` ahead of UTC.
base::DateTime MidnightAfter(base::DateTime at, std::chrono::hours offset) {
    return base::DateOf(at + offset) + std::chrono::days(1) - offset;
}

base::DateTime UtcMidnightAfter(base::DateTime at) {
    return base::DateOf(at) + std::chrono::days(1);
}

// Each row begins in the zone moved from, an hour before the move, with what a day gives all there.
class ZoneMovesTest : public OfflineTest, public testing::WithParamInterface<ZoneMove> {
protected:
    void SetUp() override {
        OfflineTest::SetUp();
        SetZone(GetParam().from);
        now = GetParam().At() - 1h;
        Given({.level = 60});
    }

    void MakeTheMove() {
        GetParam().Make(*this, [this] { Relaunch(); });
    }

    void Relaunch() {
        StartOnStage();
        Load(AppMetaStore::ResolveActiveDbName());
    }

    void RunTo(base::DateTime at) {
        ASSERT_GE(at, now);
        AdvanceClock(std::chrono::duration<double>(at - now).count());
    }

    static int Left() { return MiniGameService::RemainingFreePlays("MINI_STINGFALL"); }

    static void PlayFree() {
        ASSERT_EQ(MiniGameService::RecordPlay("MINI_STINGFALL", 1, "FREE").ErrorMessage, "SUCCESS");
    }
};

INSTANTIATE_TEST_SUITE_P(Moves, ZoneMovesTest, testing::ValuesIn(support::ZoneMoves()),
                         [](const auto& move) { return support::TestNameOf(move.param); });

// A free play of the day before the move still counts after it, as long as the day it was made on lasts: to that
// zone's midnight. Once that day is over and the new zone shows a later date, all three are back, none taken for the
// day before's. A play made in the new zone is one of the new day's, which ends at the new zone's midnight. Where a
// flight west shows a date no later than the play's, the play may count for that date too, but nothing is lost.
TEST_P(ZoneMovesTest, ADaysFreePlaysComeOnceThatDayAndNoneIsLost) {
    const ZoneMove& move = GetParam();
    const bool sameZone = std::string_view(move.from) == move.to;
    PlayFree();
    ASSERT_EQ(Left(), 2);
    const base::Date playedOn = base::DateOf(now + move.Offset(false));
    const base::DateTime dayEnds = MidnightAfter(now, move.Offset(sameZone));
    const base::DateTime laterDate =
        std::max(dayEnds, base::DateTime(playedOn + std::chrono::days(1) - move.Offset(true)));
    const auto seenThere = [&](const char* when) {
        if (base::DateOf(now + move.Offset(true)) >= playedOn) {
            EXPECT_EQ(Left(), 2) << when;
        } else {
            EXPECT_GE(Left(), 2) << when;
        }
    };

    MakeTheMove();
    seenThere("the play made before the move");
    RunTo(dayEnds - 1min);
    seenThere("a minute before the day it was made on ends");
    RunTo(laterDate + 1min);
    EXPECT_EQ(Left(), 3) << "once that day is over and a later date shows";

    PlayFree();
    EXPECT_EQ(Left(), 2) << "a play in the new zone";
    const base::DateTime newDayEnds = MidnightAfter(now, move.Offset(true));
    RunTo(newDayEnds - 1min);
    EXPECT_EQ(Left(), 2) << "a minute before the new zone's midnight";
    RunTo(newDayEnds + 1min);
    EXPECT_EQ(Left(), 3) << "after it";
}

// There and back again, by the rows that fly: once home, the plays of the day before the trip are over at home's
// midnight, and no play made that day is taken for it.
using ZoneTripTest = ZoneMovesTest;

std::vector<ZoneMove> Flights() {
    std::vector<ZoneMove> flights;
    for (const ZoneMove& move : support::ZoneMoves())
        if (std::string_view(move.from) != move.to) flights.push_back(move);
    return flights;
}

INSTANTIATE_TEST_SUITE_P(Flights, ZoneTripTest, testing::ValuesIn(Flights()),
                         [](const auto& move) { return support::TestNameOf(move.param); });

TEST_P(ZoneTripTest, ATripThereAndBackTakesNoPlayOfTheDayAfter) {
    const ZoneMove& move = GetParam();
    PlayFree();
    const base::DateTime dayEnds = MidnightAfter(now, move.Offset(false));
    MakeTheMove();
    EXPECT_EQ(Left(), 2) << "there";
    move.Back(*this, [this] { Relaunch(); });
    EXPECT_EQ(Left(), now < dayEnds ? 2 : 3) << "home again";
    if (now < dayEnds + 30min) RunTo(dayEnds + 30min);
    EXPECT_EQ(Left(), 3) << "in the next day at home";
}

// The wheel's daily free spin and the daily reward, both taken before the move: neither comes again on the same UTC
// day, wherever the device now is, and each comes once at the UTC midnight that follows.
TEST_P(ZoneMovesTest, TheFreeSpinAndTheDailyRewardComeOnceAUtcDay) {
    using enum LuckySpinService::LuckySpinResultCode;
    using enum PendingCheckinTrigger;
    const auto claimDay = [] {
        bool claimed = false;
        Economy().ClaimDay({.done = [&](const DayRewardClaim&) { claimed = true; }});
        return claimed;
    };
    const auto spinOffered = [] {
        const bool offered = SaveReader::LuckyWheel().freeSpin;
        EXPECT_EQ(offered, LuckySpinService::TrySpinFree().code == SUCCESS) << "the wheel grants what it shows";
        return offered;
    };
    DailyCheckinService::Run(Login);
    ASSERT_TRUE(DailyCheckinService::Run(MainMenuArrival).IsOwed());
    ASSERT_TRUE(claimDay());
    ASSERT_EQ(LuckySpinService::TrySpinFree().code, SUCCESS);
    const base::DateTime midnight = UtcMidnightAfter(now);

    MakeTheMove();
    DailyCheckinService::Run(Login);
    EXPECT_FALSE(DailyCheckinService::Run(MainMenuArrival).IsOwed()) << "the daily reward after the move";
    EXPECT_FALSE(claimDay());
    EXPECT_FALSE(spinOffered()) << "the free spin after the move";

    RunTo(midnight + 1min);
    DailyCheckinService::Run(Login);
    EXPECT_TRUE(DailyCheckinService::Run(MainMenuArrival).IsOwed()) << "the next UTC day's reward";
    EXPECT_TRUE(claimDay());
    EXPECT_FALSE(claimDay()) << "once";
    EXPECT_TRUE(spinOffered()) << "the next UTC day's spin";
    EXPECT_FALSE(spinOffered()) << "once";
}

}  // namespace
}  // namespace game
