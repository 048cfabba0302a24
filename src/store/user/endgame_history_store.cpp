/*
 * Histories wait in a working table, one row per client uuid, until promotion moves them to the
 * offline event queue. Upsert, Delete and the promotion each run as a write aside, and Delete
 * called from the promotion joins its transaction. With the store closed, the promotion returns
 * quietly while the other calls throw.
 */
#include "store/user/endgame_history_store.h"

#include "base/calendar.h"
#include "base/log.h"
#include "store/user/offline_event_queue.h"
#include "store/user/snapshot_store.h"

namespace game::EndgameHistoryStore {
namespace {

SqlConnection& Connection() {
    if (SnapshotStore::IsOpen()) return *SnapshotStore::Connection();
    throw std::logic_error("SnapshotStore not open. Cannot access endgame_history_working.");
}

}  // namespace

void Upsert(const std::string& clientUuid, const std::string& jsonPayload) {
    const std::int64_t now = base::UnixNowMs();
    // The battle's history is the back end's, written as the battle goes and after its kept end: never the player's.
    SqlConnection& connection = Connection();
    connection.RunInTransaction(WriteKind::Aside, [&] {
        // A rewrite leaves created_date alone, so a row first written at 100 and again at 900
        // keeps its place in ReadAll's order.
        connection.Execute(
            "INSERT INTO endgame_history_working (client_uuid, json_payload, created_date, last_update_date, "
            "last_update_by) VALUES (?, ?, ?, ?, ?) ON CONFLICT(client_uuid) DO UPDATE SET "
            "json_payload = excluded.json_payload, last_update_date = excluded.last_update_date, "
            "last_update_by = excluded.last_update_by;",
            {clientUuid, jsonPayload, now, now, WriterTag});
    });
}

std::vector<EndgameHistoryWorkingRow> ReadAll() {
    // The rowid settles the order of rows created in the same millisecond.
    return SelectRows<EndgameHistoryWorkingRow>(
        Connection(), "SELECT * FROM endgame_history_working ORDER BY created_date ASC, rowid;");
}

int Delete(const std::string& clientUuid) {
    int deleted = 0;
    Connection().RunInTransaction(WriteKind::Aside, [&] {
        deleted = Connection().Execute("DELETE FROM endgame_history_working WHERE client_uuid = ?;", {clientUuid});
    });
    return deleted;
}

int Count() {
    return Connection().Scalar("SELECT COUNT(*) FROM endgame_history_working;").AsInt();
}

void PromoteAllToQueue() {
    if (!SnapshotStore::IsOpen()) return;
    // The guard stands outside the transaction, so an exception rolls the moves back before it is
    // caught here.
    base::Guarded("EndgameHistoryStore/PromoteAllToQueue", [] {
        Connection().RunInTransaction(WriteKind::Aside, [] {
            // ReadAll has copied the rows into a vector before the loop starts, so deleting them
            // does not disturb the walk. If the third row fails, the first two return to the
            // working table and leave the queue.
            for (const EndgameHistoryWorkingRow& row : ReadAll()) {
                OfflineEventQueue::EnqueueWithId(row.ClientUuid, OfflineEventTypes::EndgameHistory, row.JsonPayload);
                Delete(row.ClientUuid);
            }
        });
    });
}

}  // namespace game::EndgameHistoryStore
