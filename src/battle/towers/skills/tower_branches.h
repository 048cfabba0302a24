// What one row of a skill tree does to a tower's data. Each answers whether the row is done with; one that is not
// stays open, for a later moment or to be rolled again and again.
#pragma once

#include "core/units/tower.h"

namespace game {

bool ApplyBeforeBattle(BrekTower& tower, const TowerSkillTreeAttackConfig& row);
bool ApplyBeforeBattle(BrekTower& tower, const TowerSkillTreeDefenseConfig& row);
bool ApplyBeforeBattle(BrekTower& tower, const TowerSkillTreeSupportConfig& row);

bool ApplyAtSetUp(BrekTower& tower, const TowerSkillTreeAttackConfig& row);
bool ApplyAtSetUp(BrekTower& tower, const TowerSkillTreeDefenseConfig& row);
bool ApplyAtSetUp(BrekTower& tower, const TowerSkillTreeSupportConfig& row);

}  // namespace game
