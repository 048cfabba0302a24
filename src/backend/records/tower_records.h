// Levelling, boosting and teaching a tower, on the wire.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/records/common_records.h"
#include "base/named_enum.h"
#include "core/player/tower_data.h"
#include "core/player/upgrade_tower_data.h"

namespace game {

// A tower slot bought for good with flowers, or a rent slot for nectar. The words go into the request's path.
NAMED_ENUM(SlotPurchaseOption, BUY, RENT);

struct UpgradeTowerRequest {
    std::string towerCode;
    FIELDS(towerCode);
};

struct UpgradeTowerResponse {
    int currentTowerLevel = 0;
    std::optional<TotalCurrency> property;
    FIELDS(currentTowerLevel, property);
};

struct BoostTowerRequest {
    std::string towerCode;
    BrekConstant::BoostCurrency boostBy{};
    FIELDS(towerCode, boostBy);
};

struct BoostTowerResponse {
    std::string towerCode;
    std::vector<std::string> boostingStats;
    std::optional<UserProperty> property;
    FIELDS(towerCode, boostingStats, property);
};

// One step in a branch of the skill tree.
struct TowerUpgradeRequest {
    std::string towerCode;
    std::string statsType;  // "ATTACK", "SUPPORT" or "DEFENSE"
    FIELDS(towerCode, statsType);
};

struct TowerUpgradeResponse {
    int currentTowerLevel = 0;
    std::optional<UserProperty> property;
    std::optional<SkillTreeInfo> skillTreeInfo;
    FIELDS(currentTowerLevel, property, skillTreeInfo);
};

// Answered by a BrekPriceUpgrade.
using GetUpgradeTowerPriceRequest = EmptyRecord;

struct GetUpgradeTowerPriceResponse {
    std::vector<UpgradeTowerData> Data;
    FIELDS(Data);
};

}  // namespace game
