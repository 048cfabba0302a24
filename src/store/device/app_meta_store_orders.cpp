// The store orders that the back end has settled for good, remembered by their store transaction.
#include "base/strings.h"
#include "store/device/app_meta_store.h"
#include "store/logic/tolerate.h"
#include "store/sql/sql_connection.h"

namespace game::AppMetaStore {

bool IsStoreOrderSettled(const std::string& transactionId) {
    if (base::IsBlank(transactionId)) return false;
    return TolerateOr(false, "[AppMetaStore] IsStoreOrderSettled failed, the order counts as not settled: ", [&] {
        return !Open().Scalar("SELECT 1 FROM settled_store_order WHERE transaction_id = ?;", {transactionId}).IsNull();
    });
}

// An order settled before keeps its first time.
void MarkStoreOrderSettled(const std::string& transactionId, std::int64_t atMs) {
    if (base::IsBlank(transactionId)) return;
    Tolerate("[AppMetaStore] MarkStoreOrderSettled failed, the order is not remembered: ", [&] {
        WriteAside([&] {
            Open().Execute("INSERT OR IGNORE INTO settled_store_order (transaction_id, settled_at_ms) VALUES (?, ?);",
                           {transactionId, atMs});
        });
    });
}

}  // namespace game::AppMetaStore
