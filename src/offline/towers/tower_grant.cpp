/*
 * Decides whether a tower can be given for good and, if so, marks its row as owned. Each public
 * way in normalizes the code and then asks Judge, so Classify and GrantInTx agree as long as the
 * store has not changed in between. GrantCore writes only on a verdict of Granted, so giving a
 * tower twice answers AlreadyOwned without a second write.
 */
#include "offline/towers/tower_grant.h"

#include <fmt/format.h>

#include "store/logic/tower_catalog.h"
#include "store/user/snapshot_store.h"

namespace game {
namespace {

// The code is judged before the store, so an empty one is UnknownTower even while the store is
// closed. A missing row and a row of any status but Owning both give Granted.
TowerGrantCode Judge(const std::string& code, bool requireCatalogEntry) {
    if (code.empty() || (requireCatalogEntry && !TowerCatalog::Contains(code))) return TowerGrantCode::UnknownTower;
    if (!SnapshotStore::IsOpen()) return TowerGrantCode::StoreClosed;
    const auto row = SnapshotStore::FindTower(code);
    return row && row->Status == TowerRowStatus::Owning ? TowerGrantCode::AlreadyOwned : TowerGrantCode::Granted;
}

}  // namespace

TowerGrantCode TowerGrant::Classify(std::string_view itemCode) {
    return Judge(SnapshotStore::NormalizeRewardKey(itemCode), true);
}

TowerGrantCode TowerGrant::GrantInTx(WriteKind kind, std::string_view itemCode) {
    return GrantCore(kind, itemCode, true);
}

TowerGrantCode TowerGrant::GrantOwningInTx(WriteKind kind, std::string_view itemCode) {
    return GrantCore(kind, itemCode, false);
}

TowerGrantCode TowerGrant::GrantCore(WriteKind kind, std::string_view itemCode, bool requireCatalogEntry) {
    const std::string code = SnapshotStore::NormalizeRewardKey(itemCode);
    const TowerGrantCode verdict = Judge(code, requireCatalogEntry);
    if (verdict == TowerGrantCode::Granted) {
        SnapshotStore::MutateTower(kind, code, [](auto& row) { row.Status = TowerRowStatus::Owning; });
    }
    return verdict;
}

}  // namespace game
