// What a tower's next level (in genes) and its next skill-tree step (in flower) cost in the offline game.
#pragma once

#include <array>

#include "base/named_enum.h"

namespace game {

NAMED_ENUM(CostCategory, Level, LevelPredatorPlant, SkillTree, SkillTreePredatorPlant);
NAMED_ENUM(CostCurrency, Genes, Flower);

namespace TowerCostConfig {

// By the level that is being left.
inline constexpr std::array LevelPrices = {0, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};
inline constexpr std::array SkillTreePrices = {10, 15, 20, 25, 30, 35};
inline constexpr int PredatorSkillTreePrice = 35;
inline constexpr int LevelMaxIndex = LevelPrices.size();
inline constexpr int SkillTreeMaxIndex = SkillTreePrices.size();

// These two answer -1 beyond their table.
constexpr int GetLevelUpCost(int currentLevel) {
    return currentLevel >= 0 && currentLevel < LevelMaxIndex ? LevelPrices[currentLevel] : -1;
}

constexpr int GetSkillTreeUpCost(int currentStatLevel) {
    return currentStatLevel >= 0 && currentStatLevel < SkillTreeMaxIndex ? SkillTreePrices[currentStatLevel] : -1;
}

constexpr int GetPredatorSkillTreeUpCost() {
    return PredatorSkillTreePrice;
}

CostCurrency GetCurrencyFor(CostCategory category);

}  // namespace TowerCostConfig

}  // namespace game
