/*
 * Builds a new list from the enemy table of the configuration, one entry a record in table order,
 * and throws without a configuration, so that an empty list never stands for a missing one.
 */
#include "offline/levels/enemy_service.h"

#include "core/config/config_manager.h"
#include "core/config/unit_tables.h"

namespace game {

EnemyConfigList EnemyService::GetLocalEnemyConfigs() {
    if (!ConfigManager::Instance()) throw std::logic_error("the enemy list needs the configuration");
    EnemyConfigList enemies;
    for (const auto& record : ConfigManager::Instance()->ConfigEnemyInfo().Records()) {
        enemies.push_back(std::make_shared<ServerEnemyConfig>(
            ServerEnemyConfig{.enemyCode = record.enemyCode, .unblockLevel = record.unblockLevel}));
    }
    return enemies;
}

}  // namespace game
