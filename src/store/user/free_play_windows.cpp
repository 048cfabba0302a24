#include "store/user/free_play_windows.h"

#include <optional>
#include <string>

#include "base/calendar.h"
#include "base/wait_clock.h"
#include "store/logic/tolerate.h"
#include "store/sql/row_mapping.h"
#include "store/user/snapshot_store.h"

namespace game {

struct FreePlaysRowWriter {
    static FreePlaysRowKey Key() { return {}; }
};

namespace FreePlayWindows {
namespace {

// The window that counts at `nowMs`: of those whose end lies ahead, the one that ends first.
std::optional<UserFreePlayWindowLocal> Counting(const std::string& code, std::int64_t nowMs) {
    return SelectRow<UserFreePlayWindowLocal>(
        SnapshotStore::RequireOpen(),
        "SELECT * FROM user_free_play_window_local WHERE game_code = ? AND ends_at > ? ORDER BY ends_at LIMIT 1;",
        {code, nowMs});
}

// The only writer of a mini-game's row: the window that counts, or no window. A row that already says so (a window runs
// until its reset time; one of no runs says none) is left as it is.
void WriteRowInTx(const std::string& code, const std::optional<UserFreePlayWindowLocal>& window, std::int64_t nowMs) {
    const auto row = SnapshotStore::FindMiniGame(code);
    const bool rowRuns = row && row->DailyResetAt && nowMs < *row->DailyResetAt;
    if (!window && (!rowRuns || row->FreePlaysConsumedToday <= 0)) return;
    if (window && rowRuns && row->FreePlaysConsumedToday == window->Count && row->DailyResetAt == window->EndsAt)
        return;
    SnapshotStore::MutateMiniGame(WriteKind::Aside, FreePlaysRowWriter::Key(), code, [&](UserMiniGameLocal& kept) {
        kept.FreePlaysConsumedToday = window ? window->Count : 0;
        kept.DailyResetAt = window ? std::optional(window->EndsAt) : std::nullopt;
    });
}

}  // namespace

Opening OpeningNow() {
    const std::int64_t now = base::WaitNowMs();
    return {.nowMs = now, .endMs = base::ToUnixMs(base::StartOfNextLocalDay(base::FromUnixMs(now)))};
}

int Used(std::string_view gameCode) {
    if (!SnapshotStore::IsOpen()) return 0;
    const std::string code(gameCode);
    int used = 0;
    // The row put right as the count is read is a write the player never asked for: a disk that refuses it takes
    // nothing from them, and is told so.
    Tolerate("[FreePlayWindows] the free plays could not be read from their windows: ", [&] {
        SnapshotStore::RunInTransaction(WriteKind::Aside, [&] {
            const std::int64_t now = base::WaitNowMs();
            const auto window = Counting(code, now);
            used = window ? window->Count : 0;
            WriteRowInTx(code, window, now);
        });
    });
    return used;
}

std::optional<std::int64_t> NextEndMs() {
    if (!SnapshotStore::IsOpen()) return std::nullopt;
    // Asked as any answer's plays are held (a run's too): a save that cannot be read now leaves them unfollowed, and
    // the answer stands.
    return TolerateOr<std::optional<std::int64_t>>(
        std::nullopt, "[FreePlayWindows] the end of the window that counts could not be read: ", [] {
            const SqlResult next = SnapshotStore::RequireOpen().Query(
                "SELECT MIN(ends_at) FROM user_free_play_window_local WHERE ends_at > ?;", {base::WaitNowMs()});
            const SqlValue& end = next.rows.at(0).at(0);
            return end.IsNull() ? std::nullopt : std::optional(end.AsInt64());
        });
}

void GiveInTx(std::string_view gameCode) {
    const std::string code(gameCode);
    const Opening opening = OpeningNow();
    UserFreePlayWindowLocal window =
        Counting(code, opening.nowMs).value_or(UserFreePlayWindowLocal{.GameCode = code, .EndsAt = opening.endMs});
    ++window.Count;
    InsertOrReplaceRow(SnapshotStore::RequireOpen(), window);
    WriteRowInTx(code, window, opening.nowMs);
}

void TakeTheSnapshotsRowsInTx() {
    SqlConnection& connection = SnapshotStore::RequireOpen();
    for (const UserMiniGameLocal& game : SnapshotStore::ReadAll<UserMiniGameLocal>()) {
        if (!game.DailyResetAt || game.FreePlaysConsumedToday <= 0) continue;
        connection.Execute(
            "INSERT INTO user_free_play_window_local (game_code, ends_at, count) VALUES (?, ?, ?) "
            "ON CONFLICT (game_code, ends_at) DO UPDATE SET count = excluded.count WHERE excluded.count > count;",
            {game.GameCode, *game.DailyResetAt, game.FreePlaysConsumedToday});
    }
    const std::int64_t now = base::WaitNowMs();
    const SqlResult codes = connection.Query(
        "SELECT game_code FROM user_mini_game_local UNION SELECT game_code FROM user_free_play_window_local;");
    for (const auto& code : codes.rows) WriteRowInTx(code.at(0).AsText(), Counting(code.at(0).AsText(), now), now);
}

}  // namespace FreePlayWindows
}  // namespace game
