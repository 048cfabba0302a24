/*
 * Reads the core mode from the wave list of the level being played; a level without one counts as
 * CORE_GAMEPLAY_1, hence not as towerless.
 */
#include "battle/prep_results/loadout/loadout_level.h"

#include "core/units/enemy_wave_list.h"

namespace game {

BrekCoreGamePlay LoadoutCoreMode() {
    const auto waves = WaveListOf(LevelBeingPlayed());
    return waves ? waves->coreGamePlay : BrekCoreGamePlay::CORE_GAMEPLAY_1;
}

bool IsTowerlessLevel() {
    const BrekCoreGamePlay mode = LoadoutCoreMode();
    return mode == BrekCoreGamePlay::CORE_GAMEPLAY_3 || mode == BrekCoreGamePlay::CORE_GAMEPLAY_4;
}

}  // namespace game
