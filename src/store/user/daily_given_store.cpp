#include "store/user/daily_given_store.h"

#include <string>

#include "store/user/snapshot_store.h"

namespace game::DailyGivenStore {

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
    connection.Execute(
        "DELETE FROM user_daily_given_local WHERE given_code = ? AND day NOT IN "
        "(SELECT day FROM user_daily_given_local WHERE given_code = ? ORDER BY day DESC LIMIT ?);",
        {code, code, kDaysKept});
}

}  // namespace game::DailyGivenStore
