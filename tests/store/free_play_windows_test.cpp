// The record of a mini-game's windows of free plays as the back end's snapshot is taken into it.
#include "store/user/free_play_windows.h"

#include "platform/zone_database.h"
#include "store_test.h"
#include "support/clock_moves.h"

namespace game {
namespace {

using namespace SnapshotStore;

constexpr std::int64_t kHourMs = 3'600'000;

class FreePlayWindowsTest : public StoreTest {
protected:
    FreePlayWindowsTest() {
        base::SetLocalTimeZone({.id = "UTC"});
        OpenForUser("save.db");
    }

    static void PlayFree() {
        RunInTransaction(WriteKind::PlayersAction, [] { FreePlayWindows::GiveInTx("MINI_STINGFALL"); });
    }

    // The back end's snapshot of the save, its game's row saying `runs` in a window to `endsAt`.
    static void TakeTheBackEndsRow(int runs, std::int64_t endsAt) {
        RunInTransaction(WriteKind::PlayersAction, [&] {
            RequireOpen().Execute(
                "UPDATE user_mini_game_local SET free_plays_consumed_today = ?, daily_reset_at = ? "
                "WHERE game_code = 'MINI_STINGFALL';",
                {runs, endsAt});
        });
        OverwriteFromServer(WriteKind::Aside, 7, CaptureFullState());
    }
};

// Two free runs today, and a back end whose row tells of no runs in a window to an hour before midnight (it reset its
// count): that row is no window, and today's two runs still count, so the card offers the one run left of three, not
// three again. A row of runs is a window, the one that ends first counting.
TEST_F(FreePlayWindowsTest, ABackEndsRowOfNoRunsIsNoWindow) {
    PlayFree();
    PlayFree();
    const std::int64_t midnight = FreePlayWindows::OpeningNow().endMs;
    const struct {
        const char* row;
        int runs;
        std::int64_t endsAt;
        int used;
    } rows[] = {
        {"no runs, to an hour before midnight", 0, midnight - kHourMs, 2},
        {"a run of another device's, to an hour before midnight", 1, midnight - kHourMs, 1},
    };
    for (const auto& [row, runs, endsAt, used] : rows) {
        TakeTheBackEndsRow(runs, endsAt);
        EXPECT_EQ(FreePlayWindows::Used("MINI_STINGFALL"), used) << row;
    }
}

// Two windows stand once the day's free plays are used, the clock is set ahead to a day whose window has not opened, a
// free play is made there, and the clock is put right: the day's window, and the one of the day the clock showed, each
// to the local midnight after its play in the zone the device was in then. Each row is made so: a clock set on, or a
// move between zones (made an hour after the day's plays) and the clock a day on. This store knows no launch, so every
// move is one made while the game is closed.
struct TwoWindows {
    std::string name;
    const char* zone;     // where the day's plays are made
    const char* movedTo;  // and where the play ahead is made
    base::DateTime played, moved;
    std::int64_t aheadMs;
    base::DateTime firstEnd, secondEnd;  // by the row's own offsets, never by the zone database
};

void PrintTo(const TwoWindows& row, std::ostream* out) {
    *out << row.name;
}

// The first instant of the local date after that of `at`: its date by the offset at `at`, and the instant by the offset
// at that midnight.
base::DateTime MidnightAfter(base::DateTime at, std::chrono::hours offsetThen, std::chrono::hours offsetAtMidnight) {
    return base::DateOf(at + offsetThen) + std::chrono::days(1) - offsetAtMidnight;
}

std::vector<TwoWindows> TwoWindowsStanding() {
    using namespace std::chrono_literals;
    std::vector<TwoWindows> rows;
    const base::DateTime noon = *base::ParseTime("2026-06-10T12:00:00Z");
    for (const support::ClockMove& move : support::MovesBetweenLaunches()) {
        if (move.byMs < support::kDayMs) continue;  // the rows whose day is another
        const base::DateTime ahead = noon + base::Milliseconds(move.byMs);
        rows.push_back({support::TestNameOf(move), "UTC", "UTC", noon, noon, move.byMs, MidnightAfter(noon, 0h, 0h),
                        MidnightAfter(ahead, 0h, 0h)});
    }
    for (const support::ZoneMove& move : support::ZoneMoves()) {
        if (!move.betweenLaunches) continue;
        // A change of summer time, made an hour after the plays, falls before the midnight that ends their window.
        const bool changesBefore = std::string_view(move.from) == move.to;
        const base::DateTime played = move.At() - 1h;
        const base::DateTime ahead = move.At() + 24h;
        rows.push_back({support::TestNameOf(move) + "AndADayOn", move.from, move.to, played, move.At(), support::kDayMs,
                        MidnightAfter(played, move.Offset(false), move.Offset(changesBefore)),
                        MidnightAfter(ahead, move.Offset(true), move.Offset(true))});
    }
    return rows;
}

class TwoWindowsTest : public FreePlayWindowsTest, public testing::WithParamInterface<TwoWindows> {
protected:
    void InZone(const char* name) { base::SetLocalZoneRules(platform::FindZone(name).value()); }
    void At(base::DateTime time) { now = base::ToUnixMs(time); }
};

INSTANTIATE_TEST_SUITE_P(Moves, TwoWindowsTest, testing::ValuesIn(TwoWindowsStanding()),
                         [](const auto& row) { return row.param.name; });

// The plays change by themselves first as the first window ends, which the game waits for to count them again, so that
// an open hub offers them and the Games badge lights: the first end is the next, and only once it has passed is the
// second's.
TEST_P(TwoWindowsTest, TheFirstWindowsEndIsTheNextChange) {
    const TwoWindows& row = GetParam();
    InZone(row.zone);
    At(row.played);
    for (int play = 0; play < 3; ++play) PlayFree();
    At(row.moved);
    InZone(row.movedTo);
    At(row.moved + base::Milliseconds(row.aheadMs));
    PlayFree();
    At(row.moved);

    const struct {
        const char* when;
        base::DateTime at;
        int used;
        std::optional<base::DateTime> nextEnd;
    } looks[] = {
        {"the clock put right", row.moved, 3, row.firstEnd},
        {"a minute before the first window's end", row.firstEnd - std::chrono::minutes(1), 3, row.firstEnd},
        {"at the first window's end", row.firstEnd, 1, row.secondEnd},
        {"at the second's", row.secondEnd, 0, std::nullopt},
    };
    for (const auto& [when, at, used, nextEnd] : looks) {
        At(at);
        EXPECT_EQ(FreePlayWindows::Used("MINI_STINGFALL"), used) << when;
        EXPECT_EQ(FreePlayWindows::NextEndMs(), nextEnd ? std::optional(base::ToUnixMs(*nextEnd)) : std::nullopt)
            << when;
    }
}

}  // namespace
}  // namespace game
