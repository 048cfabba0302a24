// The list of pests of the offline game, which the back end would send with the gallery.
#pragma once

#include "core/player/enemy_data.h"

namespace game::EnemyService {

// Codes and levels only: names and descriptions come from the texts.
EnemyConfigList GetLocalEnemyConfigs();

}  // namespace game::EnemyService
