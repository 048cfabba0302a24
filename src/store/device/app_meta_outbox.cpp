// The outbox of Meta app events, and the memory of those that may be sent only once for an account.
#include "base/strings.h"
#include "store/device/app_meta_store.h"
#include "store/device/meta_event_row_codec.h"
#include "store/logic/tolerate.h"
#include "store/sql/row_mapping.h"

namespace game::AppMetaStore {
namespace {

// Returns the number of rows removed, 0 when the event is already gone. Errors pass to the
// callers, which tolerate them in their own way.
int DeleteOutboxRow(std::int64_t seq) {
    int deleted = 0;
    WriteAside([&] { deleted = Open().Execute("DELETE FROM meta_event_outbox WHERE seq = ?;", {seq}); });
    return deleted;
}

// A key that is already recorded keeps its first time.
void InsertMetaOneTimeSent(const std::string& key, std::int64_t atMs) {
    if (base::IsBlank(key)) return;
    // A key that does not split into event and account is stored with itself as the event name and
    // no account, so a later change of account passes it by.
    const auto parts = MetaOneTimeKey::TryParse(key);
    WriteAside([&] {
        Open().Execute(
            "INSERT OR IGNORE INTO meta_one_time_sent (one_time_key, event_name, account_key, sent_at_ms) "
            "VALUES (?, ?, ?, ?);",
            {key, parts ? parts->eventName : key, parts ? SqlValue(parts->accountDbName) : SqlValue(), atMs});
    });
}

// Moves the events still waiting to the new save name. The outbox has no account column, so each
// key is taken apart to see whose it is. Errors go up to the caller, whose transaction this runs
// in.
void RekeyQueuedEvents(const std::string& oldDbName, const std::string& newDbName) {
    const char* select = "SELECT seq, one_time_key FROM meta_event_outbox WHERE one_time_key IS NOT NULL;";
    for (const MetaOutboxRow& row : SelectRows<MetaOutboxRow>(Open(), select)) {
        const auto parts = MetaOneTimeKey::TryParse(row.OneTimeKey);
        if (!parts || parts->accountDbName != oldDbName) continue;
        // If another queued event already holds the new key, this row is skipped and keeps its old
        // one.
        Open().Execute("UPDATE OR IGNORE meta_event_outbox SET one_time_key = ? WHERE seq = ?;",
                       {MetaOneTimeKey::Build(parts->eventName, newDbName), row.Seq});
    }
}

}  // namespace

// True only when a row was added. False means either that the write failed or that the table
// refused the row as a duplicate.
bool EnqueueMetaEvent(const MetaOutboxRow& row) {
    return TolerateOr(false, "[AppMetaStore] EnqueueMetaEvent failed, the Meta event is not stored: ", [&] {
        const auto text = SqlValue::TextOrNull;
        // An event without parameters is stored with the codec's empty form rather than an empty
        // text.
        const std::string parameters = row.ParamsJson.empty() ? MetaEventRowCodec::EmptyParamsJson : row.ParamsJson;
        int inserted = 0;
        WriteAside([&] {
            inserted = Open().Execute(
                "INSERT OR IGNORE INTO meta_event_outbox (kind, event_name, value_to_sum, amount, currency, "
                "params_json, one_time_key, created_at_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?);",
                {row.Kind, text(row.EventName), row.ValueToSum, text(row.Amount), text(row.Currency), parameters,
                 text(row.OneTimeKey), row.CreatedAtMs});
        });
        return inserted > 0;
    });
}

// The lowest seq is the head of the queue. An empty outbox and a failed read both give no row.
std::optional<MetaOutboxRow> PeekMetaEventHead() {
    return TolerateOr(std::optional<MetaOutboxRow>(), "[AppMetaStore] PeekMetaEventHead failed: ", [] {
        return SelectRow<MetaOutboxRow>(Open(), "SELECT * FROM meta_event_outbox ORDER BY seq LIMIT 1;");
    });
}

bool DeleteMetaEvent(std::int64_t seq) {
    return TolerateOr(false, "[AppMetaStore] DeleteMetaEvent failed: ", [&] { return DeleteOutboxRow(seq) > 0; });
}

// Returns the count after raising it, so a row with 2 attempts gives 3. The result is -1 when the
// row is gone or the database fails, which a real count cannot be confused with.
int BumpMetaEventAttempts(std::int64_t seq) {
    return TolerateOr(-1, "[AppMetaStore] BumpMetaEventAttempts failed: ", [&] {
        int bumped = 0;
        WriteAside([&] {
            bumped = Open().Execute("UPDATE meta_event_outbox SET attempts = attempts + 1 WHERE seq = ?;", {seq});
        });
        if (bumped == 0) return -1;
        return Open().Scalar("SELECT attempts FROM meta_event_outbox WHERE seq = ?;", {seq}).AsInt();
    });
}

int DeleteAllMetaEvents() {
    return TolerateOr(0, "[AppMetaStore] DeleteAllMetaEvents failed: ", [] {
        int deleted = 0;
        WriteAside([&] { deleted = Open().Execute("DELETE FROM meta_event_outbox;"); });
        return deleted;
    });
}

// The age rule lives in MetaOutboxPolicy, not in the SQL, so every row's time is read and tested
// here. Only seq and created_at_ms are selected, and the other fields of these rows must not be
// relied on.
int PruneMetaEvents(std::int64_t nowMs) {
    return TolerateOr(0, "[AppMetaStore] PruneMetaEvents failed: ", [&] {
        auto rows = SelectRows<MetaOutboxRow>(Open(), "SELECT seq, created_at_ms FROM meta_event_outbox;");
        std::erase_if(rows,
                      [&](const MetaOutboxRow& row) { return !MetaOutboxPolicy::IsExpired(row.CreatedAtMs, nowMs); });
        int deleted = 0;
        // With nothing expired no write is started.
        if (rows.empty()) return deleted;
        WriteAside([&] {
            // One transaction covers all the removals, so a failure part way is reported as 0.
            for (const MetaOutboxRow& row : rows) deleted += DeleteOutboxRow(row.Seq);
        });
        return deleted;
    });
}

int CountMetaEvents() {
    return TolerateOr(0, "[AppMetaStore] CountMetaEvents failed: ", [] {
        return Open().Scalar("SELECT COUNT(*) FROM meta_event_outbox;").AsInt();
    });
}

bool IsMetaOneTimeSent(const std::string& key) {
    if (base::IsBlank(key)) return false;
    // A failed read counts as not sent, so an error here lets an event through rather than holding
    // it back.
    return TolerateOr(false, "[AppMetaStore] IsMetaOneTimeSent failed, treating the key as not sent: ", [&] {
        return !Open().Scalar("SELECT 1 FROM meta_one_time_sent WHERE one_time_key = ?;", {key}).IsNull();
    });
}

void MarkMetaOneTimeSent(const std::string& key, std::int64_t atMs) {
    Tolerate("[AppMetaStore] MarkMetaOneTimeSent failed, the key is not recorded: ",
             [&] { InsertMetaOneTimeSent(key, atMs); });
}

// Records the key and removes the event in one transaction. Done apart, a stop between them could
// leave an event that is sent again, or one that is gone with no memory of it. A blank key records
// nothing, and the row is still removed. False is also the answer when the row was already gone.
bool CompleteMetaEventSend(std::int64_t seq, const std::string& oneTimeKey, std::int64_t atMs) {
    return TolerateOr(false, "[AppMetaStore] CompleteMetaEventSend failed, the row is kept: ", [&] {
        bool deleted = false;
        WriteAside([&] {
            InsertMetaOneTimeSent(oneTimeKey, atMs);
            deleted = DeleteOutboxRow(seq) > 0;
        });
        return deleted;
    });
}

void RekeyMetaOneTimeAccount(const std::string& oldDbName, const std::string& newDbName) {
    if (base::IsBlank(oldDbName) || base::IsBlank(newDbName) || oldDbName == newDbName) return;
    Tolerate("[AppMetaStore] RekeyMetaOneTimeAccount failed, the keys stay on the old account: ", [&] {
        WriteAside([&] {
            // The key is rebuilt as event name, separator, new save name, so it matches what
            // MetaOneTimeKey builds for the new account. Where the new account already has that
            // key, the old row is left alone.
            Open().Execute(
                "UPDATE OR IGNORE meta_one_time_sent SET one_time_key = event_name || ? || ?, account_key = ? "
                "WHERE account_key = ?;",
                {MetaOneTimeKey::Separator, newDbName, newDbName, oldDbName});
            // In the same write as the sent keys, so sent and waiting events do not end up under
            // different accounts.
            RekeyQueuedEvents(oldDbName, newDbName);
        });
    });
}

}  // namespace game::AppMetaStore
