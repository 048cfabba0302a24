/*
 * Hands out the shared cost table by reference, so a write through it reaches later readers.
 */
#include "core/player/tower_cost_tables.h"

#include "base/global.h"

namespace game {

TowerCostTables& TowerCosts() {
    return base::Global<TowerCostTables>();
}

}  // namespace game
