#include "store/user/daily_given_store.h"

#include <string>

#include "base/calendar.h"
#include "base/wait_clock.h"
#include "store/logic/tolerate.h"
#include "store/user/snapshot_store.h"

namespace game::DailyGivenStore {
namespace {

constexpr std::int64_t kDayMs = 86'400'000;

void KeepLatestDays(SqlConnection& connection, const std::string& code) {
    connection.Execute(
        "DELETE FROM user_daily_given_local WHERE given_code = ? AND day NOT IN "
        "(SELECT day FROM user_daily_given_local WHERE given_code = ? ORDER BY day DESC LIMIT ?);",
        {code, code, kDaysKept});
}

void AtLeastInTx(std::string_view givenCode, const std::string& day, int count) {
    SqlConnection& connection = SnapshotStore::RequireOpen();
    const std::string code(givenCode);
    connection.Execute(
        "INSERT INTO user_daily_given_local (given_code, day, count) VALUES (?, ?, ?) "
        "ON CONFLICT (given_code, day) DO UPDATE SET count = excluded.count WHERE excluded.count > count;",
        {code, day, count});
    KeepLatestDays(connection, code);
}

}  // namespace

int CountOn(std::string_view givenCode, std::string_view day) {
    if (!SnapshotStore::IsOpen()) return 0;
    const auto row = SelectRow<UserDailyGivenLocal>(
        SnapshotStore::RequireOpen(), "SELECT * FROM user_daily_given_local WHERE given_code = ? AND day = ?;",
        {std::string(givenCode), std::string(day)});
    return row ? row->Count : 0;
}

void AddOneInTx(std::string_view givenCode, std::string_view day) {
    SqlConnection& connection = SnapshotStore::RequireOpen();
    const std::string code(givenCode);
    connection.Execute(
        "INSERT INTO user_daily_given_local (given_code, day, count) VALUES (?, ?, 1) "
        "ON CONFLICT (given_code, day) DO UPDATE SET count = count + 1;",
        {code, std::string(day)});
    KeepLatestDays(connection, code);
}

void KeepWhatTheRowsGaveInTx() {
    const auto spin = SnapshotStore::ReadSingleton<UserLuckySpinLocal>();
    if (spin && spin->LastFreeSpinAt)
        AtLeastInTx(kDailySpin, base::DateText(base::FromUnixMs(*spin->LastFreeSpinAt)), 1);
    // A count that runs to a midnight within a day is of today, the player's own day, by the wait clock as the
    // mini-games count it: a calendar set while the game runs moves it to no other day. It is of the day whose end is
    // the midnight nearest its own: one begun before summer time began, or before a flight east, runs on a while past
    // the midnight as the zone now has it, and its plays were the day before's.
    const std::int64_t now = base::WaitNowMs();
    const auto offset = base::LocalTimeZone().offset;
    const auto dayOf = [offset](std::int64_t ms) { return base::DateText(base::FromUnixMs(ms) + offset); };
    const std::string today = dayOf(now);
    for (const UserMiniGameLocal& game : SnapshotStore::ReadAll<UserMiniGameLocal>()) {
        const bool countsToday = game.DailyResetAt && now < *game.DailyResetAt && *game.DailyResetAt - now <= kDayMs &&
                                 dayOf(*game.DailyResetAt - kDayMs / 2) == today;
        if (countsToday && game.FreePlaysConsumedToday > 0)
            AtLeastInTx(game.GameCode, today, game.FreePlaysConsumedToday);
    }
}

void KeepWhatTheRowsGave() {
    if (!SnapshotStore::IsOpen()) return;
    Tolerate("[DailyGivenStore] what the save gave could not be kept in the record of days given: ",
             [] { SnapshotStore::RunInTransaction(KeepWhatTheRowsGaveInTx); });
}

}  // namespace game::DailyGivenStore
