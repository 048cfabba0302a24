#include "offline/logic/tower_cost_config.h"

#include "base/log.h"

namespace game {

CostCurrency TowerCostConfig::GetCurrencyFor(CostCategory category) {
    switch (category) {
        case CostCategory::Level:
        case CostCategory::LevelPredatorPlant: return CostCurrency::Genes;
        case CostCategory::SkillTree:
        case CostCategory::SkillTreePredatorPlant: return CostCurrency::Flower;
    }
    base::LogError("[TowerCostConfig] unknown category {}", static_cast<int>(category));
    return CostCurrency::Genes;
}

}  // namespace game
