// What one row of a skill tree does to a tower's data before the battle, on the unit configuration's copy. Each answers
// whether the row is done with; one that is not stays open, for the tower's set-up or a later moment.
#pragma once

#include "core/units/tower.h"

namespace game {

bool ApplyBeforeBattle(BrekTower& tower, const TowerSkillTreeAttackConfig& row);
bool ApplyBeforeBattle(BrekTower& tower, const TowerSkillTreeDefenseConfig& row);
bool ApplyBeforeBattle(BrekTower& tower, const TowerSkillTreeSupportConfig& row);

}  // namespace game
