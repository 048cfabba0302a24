// Levelling, training, boosting and renting towers, and buying slots for them, in the offline game. The economy port's
// offline form asks them, and the applier brings the player's state up to date from its reply.
// OK means that the price is paid and the store shows the result (the balances in memory too, as CurrencyService pays);
// any other code, that nothing changed. When the store fails these throw, and nothing has changed either.
#pragma once

#include <string>

#include "backend/records/tower_records.h"
#include "base/named_enum.h"

namespace game {

NAMED_ENUM(TowerStatsType, ATTACK, DEFENSE, SUPPORT);
NAMED_ENUM(TowerUpgradeResultCode, OK, UNKNOWN_TOWER, LEVEL_CAP_REACHED, SKILL_TREE_CAP_REACHED,
           SKILL_TREE_LOCKED_BY_TOWER_LEVEL, INSUFFICIENT_GENES, INSUFFICIENT_FLOWER, INVALID_STATS_TYPE,
           SNAPSHOT_STORE_CLOSED);
NAMED_ENUM(TowerBoostResultCode, OK, SNAPSHOT_STORE_CLOSED, TOWER_NOT_OWNED, NOT_BOOSTABLE, ALREADY_BOOSTED,
           INSUFFICIENT_NECTAR);
NAMED_ENUM(TowerRentResultCode, OK, SNAPSHOT_STORE_CLOSED, TOWER_NOT_FOUND, NOT_RENT_TYPE, ALREADY_RENTED,
           NOT_UNBLOCKED);
NAMED_ENUM(SlotPurchaseResultCode, OK, SNAPSHOT_STORE_CLOSED, IS_FULL_SLOTS, INSUFFICIENT_FLOWER, INSUFFICIENT_NECTAR);

struct TowerUpgradeResult {
    TowerUpgradeResultCode Code = TowerUpgradeResultCode::OK;
    int NewLevel = 0;
    int NewSkillTreeAttack = 0;
    int NewSkillTreeDefense = 0;
    int NewSkillTreeSupport = 0;

    bool IsOk() const { return Code == TowerUpgradeResultCode::OK; }
    std::string ToString() const;
};

struct TowerBoostResult {
    TowerBoostResultCode Code = TowerBoostResultCode::OK;
    std::string BoostingStats;  // joined by commas
    std::string Spent;          // "ITEM" or "NECTAR"

    bool IsOk() const { return Code == TowerBoostResultCode::OK; }
    std::string ToString() const;
};

namespace TowerService {

TowerUpgradeResult TryUpgradeLevel(const std::string& towerCode);
// The hint is the tower's highest skill level where the screen knows it; below 1, the catalog's holds.
TowerUpgradeResult TryUpgradeSkillTree(const std::string& towerCode, TowerStatsType statsType,
                                       int maxSkillTreeLevelHint = 0);

// Boosts, rents and rent slots last for one battle.
TowerBoostResult TryBoost(const std::string& towerCode);         // for a booster if the player has one, else for nectar
TowerRentResultCode TryRentTower(const std::string& towerCode);  // paid for by the ad that the caller has shown
SlotPurchaseResultCode TryPurchaseSlot(SlotPurchaseOption option);

void GrantOwning(const std::string& towerCode);  // in the store only
int MaxTowerSlots();

}  // namespace TowerService

}  // namespace game
