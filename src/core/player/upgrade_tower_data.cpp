/*
 * Turns the device's cost table into priced rows and looks prices up in whichever table is held.
 * Both builders read TowerCosts() and return a new object, but nothing is held until UpdateData is
 * given one. Before that, and for a level without a row, the lookups answer 0, so 0 can mean free
 * as well as no price.
 */
#include "core/player/upgrade_tower_data.h"

#include <limits>

#include "core/player/tower_cost_tables.h"
#include "core/util/lists.h"

namespace game {
namespace {

// Row n of a list is the price of reaching level n, the table's entry n - 1; a negative entry is no price.
std::vector<UpgradeTowerData> RowsOf(const std::vector<int>& prices, const char* currency) {
    // Prices {0, 50, -1, 80} give rows for levels 1, 2 and 4: the 0 keeps its row, the negative
    // entry leaves a gap.
    std::vector<UpgradeTowerData> rows;
    for (int level = 1; level <= static_cast<int>(prices.size()); ++level) {
        if (prices[level - 1] >= 0) rows.push_back({level, currency, prices[level - 1]});
    }
    return rows;
}

std::shared_ptr<BrekPriceUpgrade> PricesOf(const TowerCostTables& costs) {
    // The predator price is a single number, so it becomes a list of at most one row, at level 1.
    return std::make_shared<BrekPriceUpgrade>(BrekPriceUpgrade{RowsOf(costs.levelPrices, "GENES"),
                                                               RowsOf(costs.skillTreePrices, "FLOWER"),
                                                               RowsOf({costs.predatorSkillTreePrice}, "FLOWER")});
}

int PriceAt(const std::vector<UpgradeTowerData>& rows, int level) {
    // Searches by the stored level, not by position, because skipped entries shift the rows.
    const UpgradeTowerData* row = FindBy(rows, &UpgradeTowerData::level, level);
    return row ? row->price : 0;
}

}  // namespace

BrekConstant::CurrencyType UpgradeTowerData::CurrencyType() const {
    return base::ParseEnum<BrekConstant::CurrencyType>(currencyType).value_or(BrekConstant::CurrencyType::FLOWER);
}

std::shared_ptr<BrekPriceUpgrade> BrekUpgradeTowerData::BuildBaselinePriceUpgrade() {
    return PricesOf(TowerCosts());
}

std::shared_ptr<BrekPriceUpgrade> BrekUpgradeTowerData::BuildLocalPriceUpgrade() {
    return PricesOf(TowerCosts());
}

int BrekUpgradeTowerData::GetCostUpgradeTowerLevelByLevel(int level) const {
    return _data ? PriceAt(_data->towerLevelPrice, level) : 0;
}

int BrekUpgradeTowerData::GetCostOfLevelAfter(int level) const {
    // The test comes first because adding 1 to the largest int is undefined behaviour.
    return level < std::numeric_limits<int>::max() ? GetCostUpgradeTowerLevelByLevel(level + 1) : 0;
}

int BrekUpgradeTowerData::GetCostUpgradeTowerSkillTreeByLevel(int level) const {
    return _data ? PriceAt(_data->towerSkillTreePrice, level) : 0;
}

int BrekUpgradeTowerData::GetCostUpgradePredatorPlant() const {
    // front() on an empty list is undefined, hence the check.
    return _data && !_data->predatorSkillTreePrice.empty() ? _data->predatorSkillTreePrice.front().price : 0;
}

}  // namespace game
