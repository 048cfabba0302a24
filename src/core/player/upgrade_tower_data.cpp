#include "core/player/upgrade_tower_data.h"

#include <limits>

#include "core/config/system_config.h"
#include "core/util/lists.h"

namespace game {
namespace {

std::vector<UpgradeTowerData> RowsOf(const std::vector<TowerUpgradeCostEntry>& costs) {
    std::vector<UpgradeTowerData> rows;
    for (const TowerUpgradeCostEntry& cost : costs) {
        if (cost.Price >= 0) rows.push_back({cost.Level, cost.Currency, cost.Price});
    }
    return rows;
}

std::shared_ptr<BrekPriceUpgrade> PricesOf(const SystemConfigAsset& system) {
    return std::make_shared<BrekPriceUpgrade>(BrekPriceUpgrade{RowsOf(system.LevelCosts), RowsOf(system.SkillTreeCosts),
                                                               RowsOf(system.SkillTreeCostsPredatorPlant)});
}

int PriceAt(const std::vector<UpgradeTowerData>& rows, int level) {
    const UpgradeTowerData* row = FindBy(rows, &UpgradeTowerData::level, level);
    return row ? row->price : 0;
}

}  // namespace

BrekConstant::CurrencyType UpgradeTowerData::CurrencyType() const {
    return base::ParseEnum<BrekConstant::CurrencyType>(currencyType).value_or(BrekConstant::CurrencyType::FLOWER);
}

std::shared_ptr<BrekPriceUpgrade> BrekUpgradeTowerData::BuildBaselinePriceUpgrade() {
    return PricesOf(SystemConfigAsset());
}

std::shared_ptr<BrekPriceUpgrade> BrekUpgradeTowerData::BuildLocalPriceUpgrade() {
    return PricesOf(SystemConfig());
}

int BrekUpgradeTowerData::GetCostUpgradeTowerLevelByLevel(int level) const {
    return _data ? PriceAt(_data->towerLevelPrice, level) : 0;
}

int BrekUpgradeTowerData::GetCostOfLevelAfter(int level) const {
    return level < std::numeric_limits<int>::max() ? GetCostUpgradeTowerLevelByLevel(level + 1) : 0;
}

int BrekUpgradeTowerData::GetCostUpgradeTowerSkillTreeByLevel(int level) const {
    return _data ? PriceAt(_data->towerSkillTreePrice, level) : 0;
}

int BrekUpgradeTowerData::GetCostUpgradePredatorPlant() const {
    return _data && !_data->predatorSkillTreePrice.empty() ? _data->predatorSkillTreePrice.front().price : 0;
}

}  // namespace game
