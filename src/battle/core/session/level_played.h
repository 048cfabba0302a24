// The level that the battle scene was opened for.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace game {

class TowerData;
struct BrekEnemy;
struct BrekEnemyWaveList;
struct BrekPowerUp;

int LevelBeingPlayed();                                    // 0 without a player
std::shared_ptr<BrekEnemyWaveList> WaveListOf(int level);  // null below level 1

bool IsLaneBlocked(const BrekEnemyWaveList& level, int lane);  // lanes count from 0
bool IsRandomMode(const BrekEnemyWaveList& level);             // towers or power-ups are dealt, and there is no pollen

// One entry for every pest that the level brings, in order.
std::vector<std::shared_ptr<BrekEnemy>> PresetEnemiesOf(const BrekEnemyWaveList& level);
std::vector<std::shared_ptr<BrekEnemy>> WaveEnemiesOf(const BrekEnemyWaveList& level);

// What the player brings to it.
std::vector<std::shared_ptr<BrekPowerUp>> OwnedLoadoutPowerUps();
std::shared_ptr<TowerData> PlayersTower(std::string_view towerCode);  // owned or rented; null otherwise

}  // namespace game
