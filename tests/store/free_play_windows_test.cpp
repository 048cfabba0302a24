// The record of a mini-game's windows of free plays as the back end's snapshot is taken into it.
#include "store/user/free_play_windows.h"

#include "store_test.h"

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
        OverwriteFromServer(7, CaptureFullState());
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

}  // namespace
}  // namespace game
