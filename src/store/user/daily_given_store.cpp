/*
 * Counts live in one table of the save's database, a row for each code and day, reached through
 * the connection that SnapshotStore holds open. One upsert adds to a row's count and another only
 * raises it to a floor; both then trim that code's older days. The functions ending in InTx open
 * no transaction, so their caller must already be in one, while KeepWhatTheRowsGave opens its own
 * around the same work.
 */
#include "store/user/daily_given_store.h"

#include <string>

#include "base/calendar.h"
#include "store/logic/tolerate.h"
#include "store/sql/row_mapping.h"
#include "store/user/snapshot_store.h"

namespace game::DailyGivenStore {
namespace {

// The day given on is kept whatever its date, so that a day earlier than the latest ones is not forgotten as it is
// given on (the clock set back a year would give it again and again).
void KeepLatestDays(SqlConnection& connection, const std::string& code, const std::string& givenOn) {
    // Days compare as text, which is date order for "yyyy-MM-dd". A day older than the eight
    // latest survives beside them, so nine rows can remain until a later day's trim.
    connection.Execute(
        "DELETE FROM user_daily_given_local WHERE given_code = ? AND day <> ? AND day NOT IN "
        "(SELECT day FROM user_daily_given_local WHERE given_code = ? ORDER BY day DESC LIMIT ?);",
        {code, givenOn, code, kDaysKept});
}

// Raises the count to at least this one and never lowers it: a stored 2 met by 1 stays 2, the
// upsert reports no change, and the trim is skipped. Running it again on the same day is therefore
// harmless.
void AtLeastInTx(std::string_view givenCode, const std::string& day, int count) {
    SqlConnection& connection = SnapshotStore::RequireOpen();
    const std::string code(givenCode);
    const int changed = connection.Execute(
        "INSERT INTO user_daily_given_local (given_code, day, count) VALUES (?, ?, ?) "
        "ON CONFLICT (given_code, day) DO UPDATE SET count = excluded.count WHERE excluded.count > count;",
        {code, day, count});
    if (changed > 0) KeepLatestDays(connection, code, day);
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
    KeepLatestDays(connection, code, std::string(day));
}

void KeepWhatTheRowsGaveInTx() {
    const auto spin = SnapshotStore::ReadSingleton<UserLuckySpinLocal>();
    if (spin && spin->LastFreeSpinAt)
        AtLeastInTx(kDailySpin, base::DateText(base::FromUnixMs(*spin->LastFreeSpinAt)), 1);
}

void KeepWhatTheRowsGave() {
    if (!SnapshotStore::IsOpen()) return;
    Tolerate("[DailyGivenStore] what the save gave could not be kept in the record of days given: ",
             [] { SnapshotStore::RunInTransaction(WriteKind::Aside, KeepWhatTheRowsGaveInTx); });
}

}  // namespace game::DailyGivenStore
