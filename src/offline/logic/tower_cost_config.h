// What a tower's next level (in genes) and its next skill-tree step (in flower) cost in the offline game.
#pragma once

#include "base/named_enum.h"

namespace game {

NAMED_ENUM(CostCategory, Level, LevelPredatorPlant, SkillTree, SkillTreePredatorPlant);
NAMED_ENUM(CostCurrency, Genes, Flower);

namespace TowerCostConfig {

// These two answer -1 beyond their table (core/player/tower_cost_tables.h, which the prices shown read too).
int GetLevelUpCost(int currentLevel);
int GetSkillTreeUpCost(int currentStatLevel);
int GetPredatorSkillTreeUpCost();
int LevelMaxIndex();
int SkillTreeMaxIndex();

CostCurrency GetCurrencyFor(CostCategory category);

}  // namespace TowerCostConfig

}  // namespace game
