// One level: its mode, pollen, lanes, what stands in the garden at the start, and its waves of pests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/units/enemy.h"
#include "core/units/power_up.h"

namespace game {

class BrekTower;

// Classic, without pollen-makers, random towers, random power-ups.
NAMED_ENUM(BrekCoreGamePlay, CORE_GAMEPLAY_1, CORE_GAMEPLAY_2, CORE_GAMEPLAY_3, CORE_GAMEPLAY_4, NONE);

// A group of pests that enters one after another.
struct WaveConfig {
    float timeline = 0;  // seconds after the wave's start
    float offset = 0;    // seconds between two of them
    bool isRandomLane = false;
    int laneWantToSpawnManual = 0;  // 1 to 5
    std::vector<Asset<BrekEnemy>> enemies;
    int convergenceLaneCount = 0;  // how many lanes the wave gathers on; 0 for all
    int convergenceGroupId = -1;
    bool followsPreviousTank = false;  // single file behind the first
    int antiClumpMaxPerLane = 0;       // 0 for the spawner's own
    float antiClumpWindowSeconds = 0;  // likewise
    FIELDS(timeline, offset, isRandomLane, laneWantToSpawnManual, enemies, convergenceLaneCount, convergenceGroupId,
           followsPreviousTank, antiClumpMaxPerLane, antiClumpWindowSeconds);

    float GetTimeLine() const { return timeline; }
};

struct EnemyWave {
    std::vector<WaveConfig> waveConfigs;

    float GetTotalTime() const;  // when its last group starts
};

struct BossWave {
    std::string boss;  // a template
    FIELDS(boss);
};

struct BrekTowerLevelSetting {
    base::Vec2 position{};
    Asset<BrekTower> tower;
    FIELDS(position, tower);
};

struct BrekEnemyLevelSetting {
    base::Vec2 position{};
    Asset<BrekEnemy> enemy;
    FIELDS(position, enemy);
};

struct TowerDataRandom {
    TowerAttackType type{};
    int appearPercent = 0;
    int percentIfNoHive = 0;
    int percentIfNotUnlockAnySupport = 0;
    std::vector<Asset<BrekTower>> towers;
    FIELDS(type, appearPercent, percentIfNoHive, percentIfNotUnlockAnySupport, towers);
};

struct BrekTowerRandomData {
    float timeToRandomTower = 10;  // seconds between offers
    int maxNumberOfOneTowerRandom = 3;
    std::vector<TowerDataRandom> towers;
    FIELDS(timeToRandomTower, maxNumberOfOneTowerRandom, towers);
};

struct PowerUpDataRandom {
    int appearPercent = 0;
    Asset<BrekPowerUp> powerUp;
    FIELDS(appearPercent, powerUp);
};

struct BrekPowerUpRandomData {
    float timeToRandomPowerUp = 10;  // seconds between offers
    std::vector<PowerUpDataRandom> powerUps;
    FIELDS(timeToRandomPowerUp, powerUps);
};

// Times are in seconds.
struct BrekEnemyWaveList {
    BrekCoreGamePlay coreGamePlay = BrekCoreGamePlay::CORE_GAMEPLAY_1;
    BrekCoreGamePlay coreGamePlayTutorial = BrekCoreGamePlay::NONE;  // the mode while the level's tutorial runs
    bool isPlayedCoreGamePlayTutorial = false;
    int startPollen = 500;
    int pollenValueToCollected = 25;
    float timeCountDownFirstWave = 5;
    float timeBetweenWave = 5;
    bool blockedLane1 = false;
    bool blockedLane2 = false;
    bool blockedLane3 = false;
    bool blockedLane4 = false;
    bool blockedLane5 = false;

    std::vector<BrekTowerLevelSetting> towerFromSettings;  // placed at the start
    std::vector<Asset<BrekTower>> towerUseAtLevel;         // offered
    std::vector<Asset<BrekPowerUp>> powerUpUseAtLevel;
    std::vector<BrekEnemyLevelSetting> enemyFromSettings;

    bool isDropPollen = false;  // from the sky
    float timeToDropPollen = 30;
    int valuePollenWillReceiveDefault = 35;
    float pollenTimeToFlashing = 10;
    float pollenTimeToDisappear = 15;
    bool isShowAdsFlyingGoblin = true;

    std::vector<EnemyWave> enemyWaves;
    bool isLevelBoss = false;
    std::optional<BossWave> bossWave;
    Asset<BrekTowerRandomData> towerUseRandomLogic;
    Asset<BrekPowerUpRandomData> powerUpUseRandomLogic;

    FIELDS(coreGamePlay, coreGamePlayTutorial, isPlayedCoreGamePlayTutorial, startPollen, pollenValueToCollected,
           timeCountDownFirstWave, timeBetweenWave, blockedLane1, blockedLane2, blockedLane3, blockedLane4,
           blockedLane5, towerFromSettings, towerUseAtLevel, powerUpUseAtLevel, enemyFromSettings, isDropPollen,
           timeToDropPollen, valuePollenWillReceiveDefault, pollenTimeToFlashing, pollenTimeToDisappear,
           isShowAdsFlyingGoblin, enemyWaves, isLevelBoss, bossWave, towerUseRandomLogic, powerUpUseRandomLogic);

    bool IsBossWave() const { return isLevelBoss && bossWave.has_value(); }
};

}  // namespace game

// A list of groups, each in the one-line form of docs/levels.md or with its fields spelled out.
DECLARE_JSON_CODEC(game::EnemyWave);
