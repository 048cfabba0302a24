/*
 * Works out what a level unlocks and writes the missing part into the save. The two list functions
 * start from a whole catalogue and strike out what the level does not reach; ApplyGrants runs both
 * lists against the store and counts what it added. With no store open it changes nothing and
 * returns zero counts.
 */
#include "offline/rewards/level_unlock_grants.h"

#include "offline/logic/cheat_math.h"
#include "offline/logic/powerup_catalog.h"
#include "offline/towers/tower_grant.h"
#include "store/logic/tower_catalog.h"
#include "store/user/snapshot_store.h"

namespace game::LevelUnlockGrants {

std::vector<std::string> TowerCodesUnlockedAtLevel(int level) {
    std::vector<std::string> codes = TowerCatalog::AllTowerCodes();
    std::erase_if(codes, [&](const std::string& code) { return !TowerCatalog::CanUnlockByLevel(code, level); });
    return codes;
}

std::vector<std::string> PowerupCodesUnlockedAtLevel(int level) {
    std::vector<std::string> codes = PowerupCatalog::AllCodes();
    std::erase_if(codes, [&](const std::string& code) { return PowerupCatalog::GetUnblockLevel(code) > level; });
    return codes;
}

GrantSummary ApplyGrants(WriteKind kind, int level, int powerupQuantity) {
    GrantSummary summary = {level};
    if (!SnapshotStore::IsOpen()) return summary;
    for (const std::string& code : TowerCodesUnlockedAtLevel(level)) {
        // Only a Granted answer counts; any other leaves the tally as it is and the loop goes on.
        if (TowerGrant::GrantInTx(kind, code) == TowerGrantCode::Granted) ++summary.TowersGranted;
    }
    const auto held = SnapshotStore::ReadAll<UserPowerupLocal>();
    for (const std::string& code : PowerupCheatMath::MissingCodes(PowerupCodesUnlockedAtLevel(level), held)) {
        // A negative powerupQuantity is stored as 0, yet the power-up still counts as granted.
        SnapshotStore::MutatePowerup(kind, code, [&](auto& row) { row.Quantity = std::max(powerupQuantity, 0); });
        ++summary.PowerupsGranted;
    }
    return summary;
}

}  // namespace game::LevelUnlockGrants
