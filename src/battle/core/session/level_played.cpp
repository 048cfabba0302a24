/*
 * Answers questions about the level in play and what the player brings to it, for the battle's
 * start, its difficulty and its history. The functions keep no state: each looks up the managers
 * or walks the wave list it is given. The lists returned contain no null entries, so callers may
 * dereference them directly.
 */
#include "battle/core/session/level_played.h"

#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "core/units/enemy_wave_list.h"
#include "core/units/unit_config_manager.h"

namespace game {

int LevelBeingPlayed() {
    const BrekDataManager* player = BrekDataManager::Instance();
    return player ? player->GetUserData()->CurrentPlayLevel() : 0;
}

std::shared_ptr<BrekEnemyWaveList> WaveListOf(int level) {
    BrekUnitConfigManager* units = BrekUnitConfigManager::Instance();
    return units && level >= 1 ? units->GetConfigLevelWaveLists(level) : nullptr;
}

// Lane 0 reads blockedLane1 and lane 4 reads blockedLane5. A lane outside 0 to 4, such as -1 or 5,
// counts as not blocked.
bool IsLaneBlocked(const BrekEnemyWaveList& level, int lane) {
    const std::array blocked{level.blockedLane1, level.blockedLane2, level.blockedLane3, level.blockedLane4,
                             level.blockedLane5};
    return lane >= 0 && lane < std::ssize(blocked) && blocked[lane];
}

// Goes by the level's own mode and ignores coreGamePlayTutorial.
bool IsRandomMode(const BrekEnemyWaveList& level) {
    return level.coreGamePlay == BrekCoreGamePlay::CORE_GAMEPLAY_3 ||
           level.coreGamePlay == BrekCoreGamePlay::CORE_GAMEPLAY_4;
}

std::vector<std::shared_ptr<BrekEnemy>> PresetEnemiesOf(const BrekEnemyWaveList& level) {
    std::vector<std::shared_ptr<BrekEnemy>> enemies;
    for (const BrekEnemyLevelSetting& preset : level.enemyFromSettings) {
        if (preset.enemy) enemies.push_back(preset.enemy);
    }
    return enemies;
}

// Repeats are kept, since callers count pests by the length of this list.
std::vector<std::shared_ptr<BrekEnemy>> WaveEnemiesOf(const BrekEnemyWaveList& level) {
    std::vector<std::shared_ptr<BrekEnemy>> enemies;
    for (const EnemyWave& wave : level.enemyWaves) {
        for (const WaveConfig& group : wave.waveConfigs) {
            for (const Asset<BrekEnemy>& enemy : group.enemies) {
                if (enemy) enemies.push_back(enemy);
            }
        }
    }
    return enemies;
}

std::vector<std::shared_ptr<BrekPowerUp>> OwnedLoadoutPowerUps() {
    // A copy, so that the filtering below leaves the configured loadout whole.
    std::vector<std::shared_ptr<BrekPowerUp>> owned = BrekUnitConfigManager::Instance()->GetPowerUpData().powerUps;
    std::erase_if(owned, [](const auto& powerUp) {
        return !powerUp || powerUp->powerUpCode.empty() || !BrekPowerUpOwnership::IsUnlocked(powerUp->powerUpCode);
    });
    return owned;
}

std::shared_ptr<TowerData> PlayersTower(std::string_view towerCode) {
    const auto towers = BrekDataManager::Instance()->GetTowerData();
    const auto owned = towers->GetTowerDataByCode(towerCode);
    // An owned tower takes precedence over a rented one of the same code.
    return owned ? owned : towers->GetRentTowerDataByCode(towerCode);
}

}  // namespace game
