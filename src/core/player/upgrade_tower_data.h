// What tower levels (genes) and skill-tree steps (flower) cost.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/fields.h"
#include "core/constants.h"

namespace game {

// The price of reaching `level`.
struct UpgradeTowerData {
    int level = 0;
    std::string currencyType;
    int price = 0;
    FIELDS(level, currencyType, price);

    BrekConstant::CurrencyType CurrencyType() const;  // FLOWER when the text names no currency
};

struct BrekPriceUpgrade {
    std::vector<UpgradeTowerData> towerLevelPrice;
    std::vector<UpgradeTowerData> towerSkillTreePrice;
    std::vector<UpgradeTowerData> predatorSkillTreePrice;
    FIELDS(base::As("LEVEL", towerLevelPrice), base::As("SKILL_TREE", towerSkillTreePrice),
           base::As("SKILL_TREE_PREDATOR_PLANT", predatorSkillTreePrice));
};

class BrekUpgradeTowerData {
public:
    // The prices that hold until a table is fetched or built, and the offline game's answer to the price request:
    // both the device's own table (tower_cost_tables.h), which the offline game charges.
    static std::shared_ptr<BrekPriceUpgrade> BuildBaselinePriceUpgrade();
    static std::shared_ptr<BrekPriceUpgrade> BuildLocalPriceUpgrade();

    std::shared_ptr<BrekPriceUpgrade> Data() const { return _data; }
    bool IsAvailable() const { return _data != nullptr; }
    void UpdateData(std::shared_ptr<BrekPriceUpgrade> table) { _data = std::move(table); }
    void UpdateData(const BrekPriceUpgrade& table) { _data = std::make_shared<BrekPriceUpgrade>(table); }

    // 0 when there is no such price.
    int GetCostUpgradeTowerLevelByLevel(int level) const;
    // The price of the level after this one; nothing comes after the largest level there is.
    int GetCostOfLevelAfter(int level) const;
    int GetCostUpgradeTowerSkillTreeByLevel(int level) const;
    int GetCostUpgradePredatorPlant() const;

private:
    std::shared_ptr<BrekPriceUpgrade> _data;
};

}  // namespace game
