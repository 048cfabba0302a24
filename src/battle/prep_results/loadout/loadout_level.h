// What the loadout needs to know of the level that it prepares for.
#pragma once

#include "battle/core/session/level_played.h"

namespace game {

enum class BrekCoreGamePlay;

BrekCoreGamePlay LoadoutCoreMode();
bool IsTowerlessLevel();  // the level hands out the towers itself

}  // namespace game
