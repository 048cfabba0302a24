// The economy's numbers: alchemy, spins, slots, energy and what upgrades cost. content/Configs/SystemConfig.json may
// change any of them. Currencies and stats are the back end's codes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

namespace game {

struct CurrencyDef {
    std::string Code;
    std::string Type;  // "INGAME" or "CASH"
    std::string Name;
    FIELDS(Code, Type, Name);

    std::string ToString() const;
};

struct TowerUpgradeCostEntry {
    int Level = 0;
    std::string Currency;
    int Price = 0;
    FIELDS(Level, Currency, Price);

    std::string ToString() const;
};

struct PowerupUpgradeCostEntry {
    std::string Stat;  // "ATTACK", "DEFENSE" or "SUPPORT"
    int Level = 0;
    std::string Currency;
    int Price = 0;
    FIELDS(Stat, Level, Currency, Price);

    std::string ToString() const;
};

// Granted once, on the win that takes the player past the level.
struct LevelSlotRewardEntry {
    int RewardId = 0;
    int LevelId = 0;
    int TowerSlot = 0;
    int AlchemySlot = 0;
    FIELDS(RewardId, LevelId, TowerSlot, AlchemySlot);

    std::string ToString() const;
};

struct SystemConfigAsset {
    SystemConfigAsset();  // fills the lists

    int AlchemyAlchemizingTimeInMinutes = 120;
    int AlchemySkipCostPerMinuteByFlower = 5;
    int AlchemyStartCostByAmber = 1;
    int AlchemyUnblockCostByFlower = 50;
    int AlchemyFeatureUnlockLevel = 19;

    int LuckySpinAdsCooldownSeconds = 60;
    int LuckySpinBuyCost = 400;
    std::string LuckySpinBuyCurrency = "NECTAR";
    int MiniGameMaxPlaysPer24Hour = 3;

    int TowerMaxSlots = 9;
    int TowerMaxRentSlots = 1;
    int TowerSlotBuyPriceFlower = 50;
    int TowerSlotRentPriceNectar = 500;
    std::vector<LevelSlotRewardEntry> LevelSlotRewards;

    int StartStageId = 1;
    int StartLevelId = 1;
    int NumberOfLevelsPerStage = 25;
    int MaximumLevel = 100;
    int RewardMultiplier = 2;  // after an ad
    int MaxEnergyCap = 10;     // energy refills up to this
    int EnergyRegenIntervalMinutes = 30;
    std::vector<CurrencyDef> Currencies;

    std::vector<TowerUpgradeCostEntry> LevelCosts;
    std::vector<TowerUpgradeCostEntry> LevelCostsPredatorPlant;
    std::vector<TowerUpgradeCostEntry> SkillTreeCosts;
    std::vector<TowerUpgradeCostEntry> SkillTreeCostsPredatorPlant;
    std::vector<PowerupUpgradeCostEntry> PowerupUpgradeCosts;
    int PowerupBuyItemBaseCost = 200;  // of one use, before discounts
    std::string PowerupBuyItemBaseCurrency = "NECTAR";
    int TowerBoosterPriceAmount = 500;
    std::string TowerBoosterPriceCurrency = "NECTAR";

    FIELDS(AlchemyAlchemizingTimeInMinutes, AlchemySkipCostPerMinuteByFlower, AlchemyStartCostByAmber,
           AlchemyUnblockCostByFlower, AlchemyFeatureUnlockLevel, LuckySpinAdsCooldownSeconds, LuckySpinBuyCost,
           LuckySpinBuyCurrency, MiniGameMaxPlaysPer24Hour, TowerMaxSlots, TowerMaxRentSlots, TowerSlotBuyPriceFlower,
           TowerSlotRentPriceNectar, LevelSlotRewards, StartStageId, StartLevelId, NumberOfLevelsPerStage, MaximumLevel,
           RewardMultiplier, MaxEnergyCap, EnergyRegenIntervalMinutes, Currencies, LevelCosts, LevelCostsPredatorPlant,
           SkillTreeCosts, SkillTreeCostsPredatorPlant, PowerupUpgradeCosts, PowerupBuyItemBaseCost,
           PowerupBuyItemBaseCurrency, TowerBoosterPriceAmount, TowerBoosterPriceCurrency);

    std::string ToString() const;
};

// The configuration store's numbers, or the built-in ones while there is no store.
const SystemConfigAsset& SystemConfig();

class CurrenciesAccessor {
public:
    explicit CurrenciesAccessor(const SystemConfigAsset& system) : _system(system) {}

    const CurrencyDef* GetByCode(std::string_view code) const;
    const std::vector<CurrencyDef>& GetAll() const { return _system.Currencies; }

private:
    const SystemConfigAsset& _system;
};

class PowerupsAccessor {
public:
    explicit PowerupsAccessor(const SystemConfigAsset& system) : _system(system) {}

    const PowerupUpgradeCostEntry* GetUpgradeCost(std::string_view stat, int level) const;  // the stat in any case
    const std::vector<PowerupUpgradeCostEntry>& GetAllUpgradeCosts() const { return _system.PowerupUpgradeCosts; }
    int BuyItemBaseCost() const { return _system.PowerupBuyItemBaseCost; }
    std::string BuyItemBaseCurrency() const;

private:
    const SystemConfigAsset& _system;
};

}  // namespace game
