#include "store/user/shop_config_cache_store.h"

#include "store/user/snapshot_store.h"

namespace game::ShopConfigCacheStore {

bool Save(const std::string& payloadJson, std::int64_t serverTimeUtcMs, std::int64_t deviceUtcAtSaveMs,
          std::int64_t savedAtMs) {
    if (!SnapshotStore::IsOpen() || payloadJson.empty()) return false;
    // The back end's last word on the shop, which the player never asked to keep.
    SnapshotStore::RunInTransaction(WriteKind::Aside, [&] {
        InsertOrReplaceRow(SnapshotStore::RequireOpen(),
                           Row{1, payloadJson, serverTimeUtcMs, deviceUtcAtSaveMs, savedAtMs});
    });
    return true;
}

std::optional<Row> TryLoad() {
    if (!SnapshotStore::IsOpen()) return std::nullopt;
    std::optional<Row> row = SnapshotStore::ReadSingleton<Row>();
    if (row && row->PayloadJson.empty()) row.reset();
    return row;
}

bool Clear() {
    if (!SnapshotStore::IsOpen()) return false;
    int cleared = 0;
    SnapshotStore::RunInTransaction(
        WriteKind::Aside, [&] { cleared = SnapshotStore::RequireOpen().Execute("DELETE FROM shop_config_cache;"); });
    return cleared > 0;
}

}  // namespace game::ShopConfigCacheStore
