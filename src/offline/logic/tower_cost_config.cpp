/*
 * Reads tower prices from the shared cost tables by the level the tower has now, and names the
 * currency each kind of upgrade is paid in. The functions keep no state and charge nothing.
 */
#include "offline/logic/tower_cost_config.h"

#include "base/log.h"
#include "core/player/tower_cost_tables.h"

namespace game {

namespace {

// A negative index gives -1 as well, so callers have to test for it before they use the result as
// a price.
int PriceAt(const std::vector<int>& prices, int index) {
    return index >= 0 && index < static_cast<int>(prices.size()) ? prices[index] : -1;
}

}  // namespace

int TowerCostConfig::GetLevelUpCost(int currentLevel) {
    return PriceAt(TowerCosts().levelPrices, currentLevel);
}

int TowerCostConfig::GetSkillTreeUpCost(int currentStatLevel) {
    return PriceAt(TowerCosts().skillTreePrices, currentStatLevel);
}

int TowerCostConfig::GetPredatorSkillTreeUpCost() {
    return TowerCosts().predatorSkillTreePrice;
}

// This is the number of prices, one past the last index: with 3 prices it is 3, and
// GetLevelUpCost(3) is already -1.
int TowerCostConfig::LevelMaxIndex() {
    return static_cast<int>(TowerCosts().levelPrices.size());
}

int TowerCostConfig::SkillTreeMaxIndex() {
    return static_cast<int>(TowerCosts().skillTreePrices.size());
}

CostCurrency TowerCostConfig::GetCurrencyFor(CostCategory category) {
    switch (category) {
        case CostCategory::Level:
        case CostCategory::LevelPredatorPlant: return CostCurrency::Genes;
        case CostCategory::SkillTree:
        case CostCategory::SkillTreePredatorPlant: return CostCurrency::Flower;
    }
    // Reached just by a value outside the enum, such as one cast from a number.
    base::LogError("[TowerCostConfig] unknown category {}", static_cast<int>(category));
    return CostCurrency::Genes;
}

}  // namespace game
