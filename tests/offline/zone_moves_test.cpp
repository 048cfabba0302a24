// A day's free things through every move of the device's zone: a flight east or west, and summer time beginning or
// ending, with the game running or closed. A mini-game's free plays count by their window, from the free play that
// opened it to the local midnight after that play, as the zone had it then, whatever the date where the device is now;
// the wheel's free spin and the daily reward are the UTC day's, which no zone moves.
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
    // The midnight after now, by the offset at that midnight: a row's summer-time change, made at its move, moves it.
    base::DateTime NextMidnight() const {
        const base::DateTime midnight = base::DateOf(now + _offset) + std::chrono::days(1);
        const bool changesBefore =
            std::string_view(GetParam().from) == GetParam().to && midnight - _offset > GetParam().At();
        return midnight - (changesBefore ? GetParam().Offset(true) : _offset);
    }

    // A free run of Stingfall, charged as a player reads the card: to the window that counts, else to a new one that
    // ends at the coming midnight.
    void PlayFree() {
        ASSERT_EQ(MiniGameService::RecordPlay("MINI_STINGFALL", 1, "FREE").ErrorMessage, "SUCCESS");
        if (Window* counting = Counting())
            ++counting->runs;
        else
            _windows.push_back({NextMidnight(), 1});
    }

    // Three, less the runs of the window that counts; and the game's row, which the back end is sent, says that window
    // with its end, or none.
    void ExpectTheDaysPlays(const char* when) {
        const Window* counting = Counting();
        EXPECT_EQ(MiniGameService::RemainingFreePlays("MINI_STINGFALL"), 3 - (counting ? counting->runs : 0))
            << when << ", on " << base::DateText(base::DateTime(Today()));
        const auto row = SnapshotStore::FindMiniGame("MINI_STINGFALL");
        const bool rowRuns = row && row->DailyResetAt && base::ToUnixMs(now) < *row->DailyResetAt;
        if (counting)
            EXPECT_EQ(
                rowRuns ? std::pair(row->FreePlaysConsumedToday, *row->DailyResetAt) : std::pair(0, std::int64_t{0}),
                std::pair(counting->runs, base::ToUnixMs(counting->end)))
                << when << ": the game's row";
        else
            EXPECT_FALSE(rowRuns) << when << ": the game's row";
    }

private:
    struct Window {
        base::DateTime end;
        int runs = 0;
    };

    // No clock goes back here: the one window whose end lies ahead.
    Window* Counting() {
        for (Window& window : _windows)
            if (now < window.end) return &window;
        return nullptr;
    }

    std::chrono::hours _offset = GetParam().Offset(false);
    std::vector<Window> _windows;
};

INSTANTIATE_TEST_SUITE_P(Moves, ZoneMovesTest, testing::ValuesIn(support::ZoneMoves()),
                         [](const auto& move) { return support::TestNameOf(move.param); });

// A day's free plays, whatever zone the device moves to: a run made before the move counts until the midnight after it
// in the zone it was made in, and no longer; a run made after the move while that window counts is charged to it and
// keeps its end; and once it ends, the runs the card offers open a window that ends at the new zone's midnight.
TEST_P(ZoneMovesTest, ADaysFreePlaysCountToItsMidnightAndComeOnceADate) {
    PlayFree();
    ExpectTheDaysPlays("after the run");
    const base::DateTime oldMidnight = NextMidnight();

    MakeTheMove();
    ExpectTheDaysPlays("after the move");
    PlayFree();
    ExpectTheDaysPlays("a second run after the move, in the old zone's window");
    RunTo(oldMidnight - 1min);
    ExpectTheDaysPlays("a minute before the midnight of the zone the run was made in");
    RunTo(oldMidnight + 1min);
    ExpectTheDaysPlays("a minute after it");
    RunTo(NextMidnight() + 1min);
    ExpectTheDaysPlays("a minute into the new zone's next date");

    for (int left = MiniGameService::RemainingFreePlays("MINI_STINGFALL"); left > 0; --left) PlayFree();
    ExpectTheDaysPlays("the date's runs in the new zone");
    EXPECT_EQ(MiniGameService::RecordPlay("MINI_STINGFALL", 1, "FREE").ErrorMessage, "Source Reached Play Limit");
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
        Economy().ClaimDay(base::WriteKind::Aside, {.done = [&](const DayRewardClaim&) { claimed = true; }});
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
