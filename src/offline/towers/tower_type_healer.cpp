/*
 * Compares the type of each saved tower row with the catalog's and rewrites the ones that differ,
 * one row at a time, through the snapshot store. A store that is not open, or a read that fails,
 * ends in 0 repairs.
 */
#include "offline/towers/tower_type_healer.h"

#include "store/logic/tolerate.h"
#include "store/logic/tower_catalog.h"
#include "store/user/snapshot_store.h"

namespace game {

int TowerTypeHealer::HealTypesFromCatalog() {
    if (!SnapshotStore::IsOpen()) return 0;
    const auto rows = TolerateOr(
        std::vector<UserTowerLocal>(),
        "[TowerTypeHealer] Could not read user_tower_local — heal skipped: ", SnapshotStore::ReadAll<UserTowerLocal>);
    int repaired = 0;
    for (const UserTowerLocal& row : rows) {
        const std::string expected = TowerCatalog::GetType(row.TowerCode);
        // A code that the catalog does not know is left alone, whatever GetType answered for it.
        if (!TowerCatalog::Contains(row.TowerCode) || row.Type == expected) continue;
        Tolerate("[TowerTypeHealer] Row '" + row.TowerCode + "' skipped: ", [&] {
            // The game's own repair, which the player never asked for: refused, it is made again at the next look.
            SnapshotStore::MutateTower(WriteKind::Aside, row.TowerCode, [&](auto& stored) { stored.Type = expected; });
            // Comes after the write, so a row whose write throws is not counted.
            ++repaired;
        });
    }
    if (repaired > 0) {
        base::LogWarning(
            "[TowerTypeHealer] Repaired type on {} of {} tower row(s) from the catalog; the next push carries them.",
            repaired, rows.size());
    }
    return repaired;
}

}  // namespace game
