/*
 * Keeps outgoing events in the event_queue table until their sending is settled. A sender takes
 * events with ReadBatch, then reports their ids to RemoveBatch or MarkBatchFailed. Reading claims
 * nothing, so the same events come back until they are removed or given up. Work on the table goes
 * through the snapshot store's connection and throws when that store is closed.
 */
#include "store/user/offline_event_queue.h"

#include "base/calendar.h"
#include "base/global.h"
#include "base/log.h"
#include "store/logic/compact_guid.h"
#include "store/user/snapshot_store.h"

namespace game {

bool OfflineEventTypes::IsAllowed(std::string_view eventType) {
    return std::ranges::find(PushAllowList, eventType) != PushAllowList.end();
}

namespace OfflineEventQueue {
namespace {

struct DroppedTypes {
    std::set<std::string> logged;
};

SqlConnection& Connection() {
    if (!SnapshotStore::IsOpen()) throw std::logic_error("SnapshotStore not open. Cannot access event_queue.");
    return *SnapshotStore::Connection();
}

void LogDropOnce(std::string_view eventType) {
    if (!base::Global<DroppedTypes>().logged.emplace(eventType).second) return;
    base::Log(
        "[OfflineEventQueue] dropping non-allow-listed event type '{}' "
        "(only push allow-list types are queued; logged once per type)",
        eventType);
}

}  // namespace

std::string Enqueue(std::string_view eventType, const std::string& payload, const OfflineEventDetails& details) {
    return EnqueueWithId(NewCompactGuid(), eventType, payload, details);
}

std::string EnqueueWithId(const std::string& eventId, std::string_view eventType, const std::string& payload,
                          const OfflineEventDetails& details) {
    // Checked before the connection is asked for, so a dropped type returns its id even while the
    // store is closed.
    if (!OfflineEventTypes::IsAllowed(eventType)) {
        LogDropOnce(eventType);
        return eventId;
    }
    // One reading of the clock serves both times, so they are equal when the caller gives none. A
    // caller's earlier timestamp doesn't move the event forward, as ReadBatch sorts by
    // enqueued_at.
    const std::int64_t now = base::UnixNowMs();
    // An event queued after its action's commit follows what the save has kept.
    SqlConnection& connection = Connection();
    connection.RunInTransaction(WriteKind::Aside, [&] {
        connection.Execute(
            "INSERT OR IGNORE INTO event_queue (event_id, event_type, event_payload, client_timestamp, enqueued_at, "
            "send_attempts, last_send_attempt_at, tx_id, correlation_match_id) VALUES (?, ?, ?, ?, ?, 0, NULL, ?, ?);",
            {eventId, eventType, payload, details.clientTimestamp.value_or(now), now,
             SqlValue::TextOrNull(details.txId), SqlValue::TextOrNull(details.correlationMatchId)});
    });
    return eventId;
}

std::vector<EventQueueRow> ReadBatch(int limit) {
    // The rowid settles the order of events queued in the same millisecond. SQLite takes a
    // negative limit as no limit.
    return SelectRows<EventQueueRow>(Connection(), "SELECT * FROM event_queue ORDER BY enqueued_at ASC, rowid LIMIT ?",
                                     {limit});
}

int QueuedCount() {
    return Connection().Scalar("SELECT COUNT(*) FROM event_queue;").AsInt();
}

int RemoveBatch(const std::vector<std::string>& eventIds) {
    if (eventIds.empty()) return 0;
    int deleted = 0;
    Connection().RunInTransaction(WriteKind::Aside, [&] {
        for (const std::string& eventId : eventIds) {
            // An id no longer queued adds 0, so the total can be less than the number of ids
            // given.
            deleted += Connection().Execute("DELETE FROM event_queue WHERE event_id = ?", {eventId});
        }
    });
    return deleted;
}

int MarkBatchFailed(const std::vector<std::string>& eventIds) {
    if (eventIds.empty()) return 0;
    const std::int64_t now = base::UnixNowMs();
    int deleted = 0;
    Connection().RunInTransaction(WriteKind::Aside, [&] {
        for (const std::string& eventId : eventIds) {
            // An id listed twice is charged two attempts.
            Connection().Execute(
                "UPDATE event_queue SET send_attempts = send_attempts + 1, last_send_attempt_at = ? WHERE event_id = "
                "?;",
                {now, eventId});
        }
        // In the same transaction as the counting: an event at 19 attempts reaches 20 and goes,
        // while one at 18 stays with 19. The delete covers the whole table, so the answer can
        // include events outside this batch.
        deleted = Connection().Execute("DELETE FROM event_queue WHERE send_attempts >= ?;", {MaxSendAttempts});
    });
    return deleted;
}

// Enqueue filters only what arrives, so this clears rows already stored whose type isn't on the
// list. The placeholders are counted from the list itself and so stay in step with the values
// bound.
int PurgeDisallowedEvents() {
    const SqlValues allowed(OfflineEventTypes::PushAllowList.begin(), OfflineEventTypes::PushAllowList.end());
    int deleted = 0;
    Connection().RunInTransaction(WriteKind::Aside, [&] {
        deleted = Connection().Execute(
            "DELETE FROM event_queue WHERE event_type NOT IN (" + Placeholders(allowed.size()) + ");", allowed);
    });
    return deleted;
}

}  // namespace OfflineEventQueue
}  // namespace game
