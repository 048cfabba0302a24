/*
 * Supplies the built-in economy numbers and the lookups on top of them. The SystemConfigAsset
 * constructor fills the cost, reward and currency lists, partly from literal rows and partly from
 * formulas. SystemConfig() then chooses between the configuration store's object and a shared
 * default one. The accessors search whichever object they were built on and return pointers into
 * its lists, so that object must outlive them and their results. The ToString functions turn the
 * same data into short texts.
 */
#include "core/config/system_config.h"

#include <fmt/format.h>
#include "base/strings.h"
#include "core/config/config_manager.h"
#include "core/util/lists.h"

namespace game {

// The rows are filled by position, so the field order in the header matters. In LevelSlotRewards,
// {2, 38, 0, 1} is reward 2 for level 38: no tower slot and one alchemy slot.
SystemConfigAsset::SystemConfigAsset()
    : LevelSlotRewards{{1, 25, 1, 0}, {2, 38, 0, 1}, {3, 50, 1, 0}, {4, 61, 0, 1}},
      Currencies{{"AMBER", "INGAME", "Amber"},   {"BOOSTER_ITEM", "INGAME", "Booster item"},
                 {"ENERGY", "INGAME", "Energy"}, {"FLOWER", "INGAME", "Flower"},
                 {"GENES", "INGAME", "Genes"},   {"NECTAR", "INGAME", "Nectar"},
                 {"USD", "CASH", "USD"},         {"VND", "CASH", "VND"}},
      LevelCostsPredatorPlant{{0, "GENES", 0}},
      SkillTreeCostsPredatorPlant{{1, "FLOWER", 35}} {
    // The first level is free, then the price is five times the level: 10 for level 2, 90 for
    // level 18.
    for (int level = 1; level <= 18; ++level) LevelCosts.push_back({level, "GENES", level == 1 ? 0 : 5 * level});
    // Runs from 10 at level 1 to 35 at level 6.
    for (int level = 1; level <= 6; ++level) SkillTreeCosts.push_back({level, "FLOWER", 5 * (level + 1)});
    // Each stat has only every second tier. DEFENSE gets tiers 1, 3 and 5 at 10, 20 and 30; ATTACK
    // and SUPPORT get 2, 4 and 6 at 15, 25 and 35. For a pair outside these, such as ATTACK at 1,
    // GetUpgradeCost finds nothing in the built-in list.
    for (const auto& [stat, firstTier] : {std::pair("DEFENSE", 1), {"ATTACK", 2}, {"SUPPORT", 2}}) {
        for (int tier = firstTier; tier <= 6; tier += 2)
            PowerupUpgradeCosts.push_back({stat, tier, "FLOWER", 5 * (tier + 1)});
    }
}

// Asks for the store on each call. A reference taken before the store exists keeps pointing at the
// default object, so call this again instead of holding on to it.
const SystemConfigAsset& SystemConfig() {
    return ConfigManager::Instance() ? ConfigManager::Instance()->System() : base::Global<SystemConfigAsset>();
}

// An empty code is answered with null before the search, so it can't match an entry whose Code was
// left blank.
const CurrencyDef* CurrenciesAccessor::GetByCode(std::string_view code) const {
    return code.empty() ? nullptr : FindBy(_system.Currencies, &CurrencyDef::Code, code);
}

// The first entry with this level and stat wins. An empty stat matches nothing, even an entry with
// a blank Stat, and null means that no price is listed.
const PowerupUpgradeCostEntry* PowerupsAccessor::GetUpgradeCost(std::string_view stat, int level) const {
    for (const PowerupUpgradeCostEntry& cost : _system.PowerupUpgradeCosts) {
        if (!stat.empty() && cost.Level == level && base::EqualsIgnoreCase(cost.Stat, stat)) return &cost;
    }
    return nullptr;
}

// Covers a configuration that blanks the currency: callers still get a usable code. ToString
// prints the raw field instead.
std::string PowerupsAccessor::BuyItemBaseCurrency() const {
    return _system.PowerupBuyItemBaseCurrency.empty() ? "NECTAR" : _system.PowerupBuyItemBaseCurrency;
}

std::string CurrencyDef::ToString() const {
    return fmt::format("CurrencyDef(Code={}, Type={}, Name={})", Code, Type, Name);
}

std::string TowerUpgradeCostEntry::ToString() const {
    return fmt::format("TowerUpgradeCostEntry(Level={}, Currency={}, Price={})", Level, Currency, Price);
}

std::string PowerupUpgradeCostEntry::ToString() const {
    return fmt::format("PowerupUpgradeCostEntry(Stat={}, Level={}, Currency={}, Price={})", Stat, Level, Currency,
                       Price);
}

std::string LevelSlotRewardEntry::ToString() const {
    return fmt::format("LevelSlotRewardEntry(RewardId={}, LevelId={}, TowerSlot={}, AlchemySlot={})", RewardId, LevelId,
                       TowerSlot, AlchemySlot);
}

// Lists appear only as their sizes. The arguments fill the placeholders in order, so both must be
// edited together; the defaults give "luckySpin=400 NECTAR/ads60s".
std::string SystemConfigAsset::ToString() const {
    return fmt::format(
        "SystemConfigAsset(maxLevel={}, alchemyUnlockLv={}, luckySpin={} {}/ads{}s, towerSlots={}/{}, "
        "energyCap={}@{}m, currencies={}, costs=[L:{}, L-PP:{}, ST:{}, ST-PP:{}, PU:{}, PU-buy={} {}, TW-boost={} {}])",
        MaximumLevel, AlchemyFeatureUnlockLevel, LuckySpinBuyCost, LuckySpinBuyCurrency, LuckySpinAdsCooldownSeconds,
        TowerMaxSlots, TowerMaxRentSlots, MaxEnergyCap, EnergyRegenIntervalMinutes, Currencies.size(),
        LevelCosts.size(), LevelCostsPredatorPlant.size(), SkillTreeCosts.size(), SkillTreeCostsPredatorPlant.size(),
        PowerupUpgradeCosts.size(), PowerupBuyItemBaseCost, PowerupBuyItemBaseCurrency, TowerBoosterPriceAmount,
        TowerBoosterPriceCurrency);
}

}  // namespace game
