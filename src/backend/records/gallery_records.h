// The gallery on the wire: the player's towers and power-ups, and the catalogue of pests.
#pragma once

#include "backend/records/common_records.h"
#include "core/player/enemy_data.h"
#include "core/player/power_up_data.h"
#include "core/player/tower_data.h"

namespace game {

using GetGalleryDataRequest = EmptyRecord;
using GetAllTowersRequest = EmptyRecord;
using GetEnemyRequest = EmptyRecord;
using GetPowerUpRequest = EmptyRecord;
using RentTowerDataRequest = EmptyRecord;

// Serves both as a reply of its own and as the `towers` member of BrekGalleryInfo, so a change to
// its FIELDS list alters both.
struct GetAllTowersResponse {
    TowerList normalTowers;
    TowerList rentTowers;
    FIELDS(normalTowers, rentTowers);
};

struct BrekGalleryInfo {
    GetAllTowersResponse towers;
    PowerUpList powerups;
    // The member's name is also its key on the wire, so correcting the spelling here would stop
    // the list from being read.
    EnemyConfigList enemys;
    FIELDS(towers, powerups, enemys);
};

struct GetEnemyResponse {
    int currentUserLevel = 0;
    EnemyConfigList enemyConfigs;
    FIELDS(currentUserLevel, enemyConfigs);
};

struct GetPowerUpResponse {
    int currentLevel = 0;
    PowerUpList powerups;
    // The same kind of list travels as "powerups" in BrekGalleryInfo, so the two replies are not
    // interchangeable.
    FIELDS(currentLevel, base::As("powerupInfo", powerups));
};

struct RentTowerResponse {
    TowerList rentTowers;
    FIELDS(rentTowers);
};

}  // namespace game
