// A mini-game's free plays by their windows, through the moves of the clock and the zone that a player makes, each with
// the game closed (the move made between launches) and with it running. A free play made where no window counts opens
// one, which ends at the local midnight after it; a window counts until its end, however far ahead that lies after the
// clock went back, the one that ends first where several do, and no date decides.
#include <gmock/gmock.h>

#include "base/written.h"
#include "core/player/mini_game_plays.h"
#include "offline/minigames/mini_game_service.h"
#include "offline_test.h"
#include "store/user/daily_given_store.h"
#include "support/clock_moves.h"
#include "support/full_disk.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using support::kDayMs;
using support::kHourMs;

// One step of a case, as the player makes it.
struct Step {
    enum Kind { Run, Move, Fly, Until, Expect } kind;
    std::int64_t byMs = 0;        // Move: the calendar set on (below 0, back)
    const char* what = nullptr;   // Fly: the zone; Until: the UTC time the calendar shows then
    int closed = 0, running = 0;  // Expect: the plays the card offers, with the moves made closed, or while running
};

constexpr Step RunFree() {
    return {Step::Run};
}
constexpr Step MoveClock(std::int64_t byMs) {
    return {Step::Move, byMs};
}
constexpr Step FlyTo(const char* zone) {
    return {Step::Fly, 0, zone};
}
constexpr Step Until(const char* utc) {
    return {Step::Until, 0, utc};
}
constexpr Step Left(int closed, int running) {
    return {Step::Expect, 0, nullptr, closed, running};
}
constexpr Step Left(int both) {
    return Left(both, both);
}

struct Case {
    const char* name;
    const char* zone;
    const char* start;  // UTC
    std::vector<Step> steps;
};

// A run at noon, and the clock set back by `by` and put right: the window counts at the earlier date, a run there is
// charged to it, and it ends at its own midnight.
Case SetBack(const char* name, std::int64_t by) {
    return {name,
            "Europe/London",
            "2026-06-10T11:00:00Z",
            {RunFree(), Left(2), MoveClock(-by), Left(2), RunFree(), Left(1), MoveClock(by), Left(1),
             Until("2026-06-10T22:59:00Z"), Left(1), Until("2026-06-10T23:01:00Z"), Left(3)}};
}

void PrintTo(const Case& row, std::ostream* out) {
    *out << row.name;
}

std::vector<Case> Cases() {
    std::vector<Case> cases = {SetBack("ADayBack", kDayMs), SetBack("SevenDaysBack", 7 * kDayMs),
                               SetBack("AYearBack", support::kYearMs)};
    // Run at 00:30 on 11 June, its window to the midnight after; an hour back, 10 June's last half hour.
    cases.push_back({"AnHourBackAcrossMidnight",
                     "Europe/London",
                     "2026-06-10T23:30:00Z",
                     {RunFree(), MoveClock(-kHourMs), Left(2), RunFree(), Left(1), MoveClock(kHourMs), Left(1),
                      Until("2026-06-11T22:59:00Z"), Left(1), Until("2026-06-11T23:01:00Z"), Left(3)}});
    // Two runs today; nine times the clock a day on and a run; and the nine days back: today's window counts, then
    // tomorrow's. While the game runs, each run is today's, until its three are used.
    Case ahead{
        "NineDatesPlayedAheadThenBack", "Europe/London", "2026-06-10T11:00:00Z", {RunFree(), RunFree(), Left(1)}};
    for (int day = 0; day < 9; ++day) {
        ahead.steps.push_back(MoveClock(kDayMs));
        ahead.steps.push_back(RunFree());
    }
    ahead.steps.insert(ahead.steps.end(), {MoveClock(-9 * kDayMs), Left(1, 0), Until("2026-06-10T23:01:00Z"),
                                           Left(2, 3), Until("2026-06-11T23:01:00Z"), Left(2, 3)});
    cases.push_back(std::move(ahead));
    // Trips west across the date line and home: the window of a run at noon over, the game opened there to the menu
    // on the date played, and at home at 11:20 the next day, no play made on it.
    cases.push_back({"AucklandToHonoluluAndHome",
                     "Pacific/Auckland",
                     "2026-06-10T00:00:00Z",
                     {RunFree(), Left(2), Until("2026-06-10T13:00:00Z"), FlyTo("Pacific/Honolulu"), Left(3),
                      Until("2026-06-10T23:20:00Z"), FlyTo("Pacific/Auckland"), Left(3)}});
    cases.push_back({"TokyoToHonoluluAndHome",
                     "Asia/Tokyo",
                     "2026-06-10T03:00:00Z",
                     {RunFree(), Left(2), Until("2026-06-10T16:00:00Z"), FlyTo("Pacific/Honolulu"), Left(3),
                      Until("2026-06-11T02:20:00Z"), FlyTo("Asia/Tokyo"), Left(3)}});
    cases.push_back({"KiritimatiToGmtMinus12AndHome",
                     "Pacific/Kiritimati",
                     "2026-06-09T22:00:00Z",
                     {RunFree(), Left(2), Until("2026-06-10T13:00:00Z"), FlyTo("Etc/GMT+12"), Left(3),
                      Until("2026-06-10T21:20:00Z"), FlyTo("Pacific/Kiritimati"), Left(3)}});
    // Noon on 28 March, the day before summer time begins: a run with the clock a day on, on the 23-hour day, whose
    // window ends at its midnight (23:00 UTC); put right, it counts the same at noon and at a quarter past eleven, and
    // a run then is charged to it. While the game runs, both runs are the 28th's.
    cases.push_back({"TheDayBeforeSummerTimeBegins",
                     "Europe/London",
                     "2026-03-28T12:00:00Z",
                     {MoveClock(kDayMs), RunFree(), Left(2), MoveClock(-kDayMs), Left(2), Until("2026-03-28T23:15:00Z"),
                      Left(2), RunFree(), Left(1), Until("2026-03-29T12:00:00Z"), Left(1, 3),
                      Until("2026-03-29T22:59:00Z"), Left(1, 3), Until("2026-03-29T23:01:00Z"), Left(3)}});
    // Santiago's summer time begins at the midnight after 4 September 2027, which the clocks skip (04:00 UTC is 01:00
    // there): runs at 22:30 and 23:10 on the eve share the eve's window, which ends as the 5th begins.
    cases.push_back({"SummerTimeBeginsAtMidnight",
                     "America/Santiago",
                     "2027-09-05T02:30:00Z",
                     {RunFree(), Left(2), Until("2027-09-05T03:10:00Z"), RunFree(), Left(1),
                      Until("2027-09-05T03:59:00Z"), Left(1), Until("2027-09-05T04:01:00Z"), Left(3)}});
    // A run in Auckland, its window over at Auckland's midnight (12:00 UTC); in London then, still 10 June: a new
    // window, to London's midnight.
    cases.push_back({"AWindowEndedThenAMoveWestOnTheSameDate",
                     "Pacific/Auckland",
                     "2026-06-10T00:00:00Z",
                     {RunFree(), Left(2), Until("2026-06-10T12:30:00Z"), FlyTo("Europe/London"), Left(3), RunFree(),
                      Left(2), Until("2026-06-10T22:59:00Z"), Left(2), Until("2026-06-10T23:01:00Z"), Left(3)}});
    // A run at 21:00 in London, and in Auckland the next morning while London's window runs: a second run is charged to
    // it and keeps its end.
    cases.push_back({"ASecondRunInANewZoneKeepsTheWindowsEnd",
                     "Europe/London",
                     "2026-06-10T20:00:00Z",
                     {RunFree(), Until("2026-06-10T21:00:00Z"), FlyTo("Pacific/Auckland"), RunFree(), Left(1),
                      Until("2026-06-10T22:59:00Z"), Left(1), Until("2026-06-10T23:01:00Z"), Left(3)}});
    return cases;
}

class FreePlayWindowsTest : public OfflineTest, public testing::WithParamInterface<std::tuple<Case, bool>> {
protected:
    const Case& Row() const { return std::get<0>(GetParam()); }
    bool Closed() const { return std::get<1>(GetParam()); }

    // The move as the row makes it: between a quit and the next launch, or while the game runs.
    template <class Make>
    void Made(Make make) {
        if (Closed()) Quit();
        make();
        if (Closed()) {
            StartOnStage();
            Load(AppMetaStore::ResolveActiveDbName());
        }
    }

    void Take(const Step& step) {
        switch (step.kind) {
            case Step::Run:  // as a player does: where the card offers a free run
                if (MiniGameService::RemainingFreePlays("MINI_STINGFALL") > 0)
                    ASSERT_EQ(MiniGameService::RecordPlay("MINI_STINGFALL", 1, "FREE").ErrorMessage, "SUCCESS");
                break;
            case Step::Move: Made([&] { SetClock(static_cast<double>(step.byMs) / 1000); }); break;
            case Step::Fly: Made([&] { SetZone(step.what); }); break;
            case Step::Until: {
                const base::DateTime at = *base::ParseTime(step.what);
                ASSERT_GE(at, now);
                AdvanceClock(base::SecondsBetween(now, at));
                break;
            }
            case Step::Expect:
                EXPECT_EQ(MiniGameService::RemainingFreePlays("MINI_STINGFALL"), Closed() ? step.closed : step.running);
                break;
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Moves, FreePlayWindowsTest, testing::Combine(testing::ValuesIn(Cases()), testing::Bool()),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) +
                                    (std::get<1>(row.param) ? "Closed" : "Running");
                         });

TEST_P(FreePlayWindowsTest, TheWindowThatCountsDecidesAlone) {
    SetZone(Row().zone);
    now = *base::ParseTime(Row().start);
    Given({.level = 60});
    for (size_t i = 0; i < Row().steps.size(); ++i) {
        SCOPED_TRACE(fmt::format("step {} at {}", i + 1, base::IsoText(now)));
        Take(Row().steps[i]);
        if (HasFatalFailure()) return;
    }
}

// Two runs at noon in London, whose window ends at 23:00 UTC, in a save that a build before the windows left, opened by
// this one: the window is taken in whole, its two runs on it, to its own end, neither lowered nor charged to the day
// before, and the game's row is written from it. Where that build's record kept the window's end, the record is taken
// over what the game's row says.
class SaveOfABuildBeforeTest : public OfflineTest, public testing::WithParamInterface<BuildBefore> {};

INSTANTIATE_TEST_SUITE_P(Builds, SaveOfABuildBeforeTest,
                         testing::Values(BuildBefore::NoRecord, BuildBefore::RecordWithoutEnds,
                                         BuildBefore::RecordWithEnds),
                         [](const auto& build) { return fmt::format("Version{}", static_cast<int>(build.param)); });

TEST_P(SaveOfABuildBeforeTest, GivesItsWindowWhole) {
    SetZone("Europe/London");
    now = *base::ParseTime("2026-06-10T11:00:00Z");
    Given({.level = 60});
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(MiniGameService::RecordPlay("MINI_STINGFALL", 1, "FREE").ErrorMessage, "SUCCESS");
    const std::int64_t end = base::ToUnixMs(*base::ParseTime("2026-06-10T23:00:00Z"));
    AsLeftBy(GetParam());
    if (GetParam() == BuildBefore::RecordWithEnds)
        Plant("UPDATE user_mini_game_local SET free_plays_consumed_today = 3, daily_reset_at = ?;", {end + 7 * kDayMs});
    const bool keptDays = GetParam() != BuildBefore::NoRecord;  // and the wheel's free spin among them
    if (keptDays)
        Plant(
            "INSERT INTO user_daily_given_local (given_code, day, count) VALUES ('LUCKY_SPIN_FREE', '2026-06-10', 1);");
    Quit();
    AdvanceClock(3600);
    StartOnStage();
    Load(AppMetaStore::ResolveActiveDbName());

    EXPECT_EQ(MiniGameService::RemainingFreePlays("MINI_STINGFALL"), 1);
    const auto windows = SnapshotStore::ReadAll<UserFreePlayWindowLocal>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(std::tuple(windows[0].GameCode, windows[0].EndsAt, windows[0].Count),
              std::tuple("MINI_STINGFALL", end, 2));
    const auto row = SnapshotStore::FindMiniGame("MINI_STINGFALL");
    EXPECT_EQ(std::pair(row->FreePlaysConsumedToday, row->DailyResetAt), std::pair(2, std::optional(end)));
    if (keptDays) {
        EXPECT_EQ(DailyGivenStore::CountOn(DailyGivenStore::kDailySpin, "2026-06-10"), 1)
            << "the day's free spin, taken before the save was brought forward";
    }
    AdvanceClock(base::SecondsBetween(now, base::FromUnixMs(end)) - 60);
    EXPECT_EQ(MiniGameService::RemainingFreePlays("MINI_STINGFALL"), 1) << "a minute before its end";
    AdvanceClock(120);
    EXPECT_EQ(MiniGameService::RemainingFreePlays("MINI_STINGFALL"), 3) << "a minute after";
}

// A garden at level 60 at noon in London on 10 June, where a window opened now ends at 23:00 UTC.
class NoonInLondonTest : public OfflineTest {
protected:
    void OpenAtNoon() {
        SetZone("Europe/London");
        now = *base::ParseTime("2026-06-10T11:00:00Z");
        Given({.level = 60});
    }
    static void RunFree() {
        ASSERT_EQ(MiniGameService::RecordPlay("MINI_STINGFALL", 1, "FREE").ErrorMessage, "SUCCESS");
    }
};

// The back end's snapshot, as it is taken: a window its rows tell of is taken in where the record lacks it or holds
// less (another device's runs in it), and a row that says less than the record takes nothing from it. Where the record
// holds more than the back end was told, the save is left to be pushed, so that the back end hears of those runs.
using SnapshotWindowsTest = NoonInLondonTest;

TEST_F(SnapshotWindowsTest, TheBackEndsSnapshotGivesTheWindowsItsRowsTellOf) {
    OpenAtNoon();
    RunFree();
    const std::int64_t end = base::ToUnixMs(*base::ParseTime("2026-06-10T23:00:00Z"));
    const struct {
        const char* name;
        int rowSays;
        std::int64_t rowEnds;
        int left;
        bool toPush;
    } snapshots[] = {
        {"the record's window, as it was sent", 1, end, 2, false},
        {"another device's runs in it", 3, end, 0, false},
        {"less than the record holds", 1, end, 0, true},
        {"a window of its own, ending first", 2, end - kHourMs, 1, false},
        {"no window", 0, end - kDayMs, 1, true},
        {"no runs, in a window that would end first", 0, end - 2 * kHourMs, 1, true},
    };
    for (const auto& [name, rowSays, rowEnds, left, toPush] : snapshots) {
        SCOPED_TRACE(name);
        Plant("UPDATE user_mini_game_local SET free_plays_consumed_today = ?, daily_reset_at = ?;", {rowSays, rowEnds});
        const base::JsonObject snapshot = SnapshotStore::CaptureFullState();
        SnapshotStore::OverwriteFromServer(WriteKind::Aside, 7, snapshot);
        EXPECT_EQ(MiniGameService::RemainingFreePlays("MINI_STINGFALL"), left);
        EXPECT_EQ(SnapshotStore::IsDirty(), toPush);
        EXPECT_EQ(SnapshotStore::FindMiniGame("MINI_STINGFALL")->FreePlaysConsumedToday, 3 - left)
            << "what the back end is sent";
    }
}

// A row of no runs, with a reset time ahead, says what no window says: the snapshot leaves nothing to push.
TEST_F(SnapshotWindowsTest, ABackEndsRowOfNoRunsLeavesNothingToPush) {
    OpenAtNoon();
    Plant("INSERT INTO user_mini_game_local (game_code, free_plays_consumed_today, daily_reset_at) VALUES (?, 0, ?);",
          {"MINI_STINGFALL", base::ToUnixMs(*base::ParseTime("2026-06-10T23:00:00Z"))});
    SnapshotStore::OverwriteFromServer(WriteKind::Aside, 7, SnapshotStore::CaptureFullState());
    EXPECT_FALSE(SnapshotStore::IsDirty());
    EXPECT_EQ(MiniGameService::RemainingFreePlays("MINI_STINGFALL"), 3);
}

class FreePlaysOnAFullDiskTest : public NoonInLondonTest {
protected:
    support::FullDisk disk;  // before the game opens its files
};

// The card read on a full disk, where the game's row has to be put right from the record: the player asked for nothing,
// so its refusal is told as a write aside, never as "not saved", and the card offers what the record says.
TEST_F(FreePlaysOnAFullDiskTest, TheRowPutRightAsTheCardIsReadIsAWriteAside) {
    OpenAtNoon();
    RunFree();
    const std::int64_t end = base::ToUnixMs(*base::ParseTime("2026-06-10T23:00:00Z"));
    SnapshotStore::RunInTransaction(WriteKind::PlayersAction, [&] {
        SnapshotStore::RequireOpen().Execute(
            "UPDATE user_mini_game_local SET free_plays_consumed_today = 3, daily_reset_at = ?;", {end});
    });
    std::vector<base::WriteKind> refused;
    base::OnWriteRefused().Subscribe(this, [&](const base::WriteRefusal& no) { refused.push_back(no.kind); });
    disk.Fill();
    EXPECT_EQ(MiniGameService::RemainingFreePlays("MINI_STINGFALL"), 2);
    base::OnWriteRefused().Unsubscribe(this);
    disk.Free();
    EXPECT_THAT(refused, testing::ElementsAre(base::WriteKind::Aside));
}

// A save whose record of windows cannot be read as the plays are counted (the hub opening, a run's answer): the card
// offers the day's plays, as the count read then says, and the game goes on, the end of no window followed.
using UnreadableWindowsTest = NoonInLondonTest;

TEST_F(UnreadableWindowsTest, PlaysCountedFromARecordThatCannotBeReadAreHeld) {
    OpenAtNoon();
    RunFree();
    Plant("DROP TABLE user_free_play_window_local;");
    ASSERT_NO_THROW(MiniGamePlays::Refresh());
    EXPECT_EQ(BrekDataManager::Instance()->GetAvailablePlayTimesMiniGame(BrekMiniGame::MINI_STINGFALL), 3);
}

}  // namespace
}  // namespace game
