// The catalogue of pests, ordered by the level from which each can be met.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

namespace game {

struct ServerEnemyConfig {
    std::string enemyCode;
    std::string enemyType;
    int unblockLevel = 0;
    std::string name;
    std::string description;
    FIELDS(enemyCode, enemyType, unblockLevel, name, description);
};

using EnemyConfigList = std::vector<std::shared_ptr<ServerEnemyConfig>>;

struct BrekEnemyData {
    EnemyConfigList EnemyConfigs;

    bool IsAvailable() const { return !EnemyConfigs.empty(); }
    void UpdateData(EnemyConfigList enemyConfigs);
    std::shared_ptr<ServerEnemyConfig> GetEnemyByCode(std::string_view enemyCode) const;
};

}  // namespace game
