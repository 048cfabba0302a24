/*
 * Keeps the enemy list sorted by unlock level each time it is replaced, and looks an enemy up by
 * its code.
 */
#include "core/player/enemy_data.h"

#include "core/util/lists.h"

namespace game {

void BrekEnemyData::UpdateData(EnemyConfigList enemyConfigs) {
    EnemyConfigs = SortedBy(std::move(enemyConfigs), &ServerEnemyConfig::unblockLevel);
}

std::shared_ptr<ServerEnemyConfig> BrekEnemyData::GetEnemyByCode(std::string_view enemyCode) const {
    return FindBy(EnemyConfigs, &ServerEnemyConfig::enemyCode, enemyCode);
}

}  // namespace game
