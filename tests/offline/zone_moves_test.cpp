// A day's free things through every move of the device's zone: a flight east or west, and summer time beginning or
// ending, with the game running or closed. The free plays are the player's date's, as the device's zone shows it; the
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
        _offset = GetParam().Offset(true);
    }

    void GoBack() {
        GetParam().Back(*this, [this] { Relaunch(); });
        _offset = GetParam().Offset(false);
    }

    void Relaunch() {
        StartOnStage();
        Load(AppMetaStore::ResolveActiveDbName());
    }

    void RunTo(base::DateTime at) {
        ASSERT_GE(at, now);
        AdvanceClock(std::chrono::duration<double>(at - now).count());
    }

    // The player's date, as the device's zone shows it now.
    base::Date Today() const { return base::DateOf(now + _offset); }
    base::DateTime NextMidnight() const { return MidnightAfter(now, _offset); }

    // A free run of Stingfall, kept by the date it was made on.
    void PlayFree() {
        ASSERT_EQ(MiniGameService::RecordPlay("MINI_STINGFALL", 1, "FREE").ErrorMessage, "SUCCESS");
        _playedOn.push_back(Today());
    }

    // Each date gives three, less the runs made on it, in whatever zone each was made.
    void ExpectTheDaysPlays(const char* when) {
        const auto used = std::ranges::count(_playedOn, Today());
        EXPECT_EQ(MiniGameService::RemainingFreePlays("MINI_STINGFALL"), 3 - used)
            << when << ", on " << base::DateText(base::DateTime(Today()));
    }

private:
    std::chrono::hours _offset = GetParam().Offset(false);
    std::vector<base::Date> _playedOn;
};

INSTANTIATE_TEST_SUITE_P(Moves, ZoneMovesTest, testing::ValuesIn(support::ZoneMoves()),
                         [](const auto& move) { return support::TestNameOf(move.param); });

// A day's free plays are the player's date's, whatever zone the device is in: a run made before the move counts for
// the date it was made on, and for no other, before its zone's midnight and after it; a date the move reaches has its
// own three, less the runs made on it; and a run made after the move counts for the date the new zone shows.
TEST_P(ZoneMovesTest, ADaysFreePlaysComeOnceADate) {
    const ZoneMove& move = GetParam();
    PlayFree();
    ExpectTheDaysPlays("after the run");
    const base::DateTime oldMidnight = MidnightAfter(now, move.Offset(std::string_view(move.from) == move.to));

    MakeTheMove();
    ExpectTheDaysPlays("after the move");
    RunTo(oldMidnight - 1min);
    ExpectTheDaysPlays("a minute before the midnight of the zone the run was made in");
    RunTo(oldMidnight + 1min);
    ExpectTheDaysPlays("a minute after it");
    RunTo(NextMidnight() + 1min);
    ExpectTheDaysPlays("a minute into the new zone's next date");

    PlayFree();
    ExpectTheDaysPlays("a run in the new zone");
    const base::DateTime midnight = NextMidnight();
    RunTo(midnight - 1min);
    ExpectTheDaysPlays("a minute before the new zone's midnight");
    RunTo(midnight + 1min);
    ExpectTheDaysPlays("after it");
}

// There and back again, by the rows that fly: at home the run made before the trip counts for its date still, and
// once home's next date comes, all three are back.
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
    PlayFree();
    MakeTheMove();
    ExpectTheDaysPlays("there");
    GoBack();
    ExpectTheDaysPlays("home again");
    RunTo(NextMidnight() + 30min);
    ExpectTheDaysPlays("half an hour into home's next date");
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
