// What one row of a skill tree does to a tower's data when the tower is set up in the garden. Each answers whether the
// row is done with; one that is not stays open, for a later moment or to be rolled again and again.
#pragma once

#include "core/units/tower_branches.h"

namespace game {

bool ApplyAtSetUp(BrekTower& tower, const TowerSkillTreeAttackConfig& row);
bool ApplyAtSetUp(BrekTower& tower, const TowerSkillTreeDefenseConfig& row);
bool ApplyAtSetUp(BrekTower& tower, const TowerSkillTreeSupportConfig& row);

}  // namespace game
