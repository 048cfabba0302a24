// The player's progress on each tower: owned or rented, level, boosts and skill tree, and whether an upgrade can be
// afforded now (the badges of the menus). What a tower is like in battle is its asset, BrekTower.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "core/constants.h"

namespace game {

namespace TowerStatus {
inline constexpr char kOwning[] = "OWNING";
inline constexpr char kUnblocked[] = "UNBLOCKED";  // can be rented
inline constexpr char kRented[] = "RENTED";        // for the next battle
inline constexpr char kDeleted[] = "DELETED";      // only in the local store
}  // namespace TowerStatus

struct SkillTreeInfo {
    int maxLevelSkillTree = 0;  // of one branch
    int currentSkillTreeAttack = 0;
    int currentSkillTreeDefense = 0;
    int currentSkillTreeSupport = 0;
    FIELDS(maxLevelSkillTree, currentSkillTreeAttack, currentSkillTreeDefense, currentSkillTreeSupport);

    int TotalSkillTreeLevel() const {
        return currentSkillTreeAttack + currentSkillTreeDefense + currentSkillTreeSupport;
    }
    bool IsMaxSkillTreeLevel() const { return TotalSkillTreeLevel() == 3 * maxLevelSkillTree; }
    bool IsMaxUpgradeSkillTreeAttack() const { return currentSkillTreeAttack == maxLevelSkillTree; }
};

struct PriceBoosterTower {
    std::string currencyType;
    int amount = 0;
    FIELDS(currencyType, amount);

    BrekConstant::CurrencyType CurrencyType() const;  // FLOWER when the text names no currency
};

class TowerData {
public:
    std::string towerCode;
    std::string name;         // from the back end only
    std::string description;  // likewise
    int userLevelUnlock = 0;
    int currentTowerlevel = 0;
    std::vector<std::string> boostingStats;  // BoostedAttribute names
    std::optional<SkillTreeInfo> skillTreeInfo;
    std::optional<PriceBoosterTower> priceBoosterTower;
    std::string status;  // a TowerStatus
    FIELDS(towerCode, name, description, userLevelUnlock, currentTowerlevel, boostingStats, skillTreeInfo,
           priceBoosterTower, status);

    // The predator plant, as every player starts with it.
    static std::shared_ptr<TowerData> NewPredatorPlant();

    bool IsOwned() const { return status == TowerStatus::kOwning; }
    bool IsBoosted() const;
    bool IsContainedBoostType(BrekConstant::BoostedAttribute attribute) const;

    // Recompute the badges from the player's balances and the price table.
    void UpdateValueUpgradeTowerLevel();
    void UpdateValueUpgradeTowerSkillTree();
    int GetLowestCostToUpgradeSkillTree() const;  // flower; 0 when no branch can rise

    bool IsEnoughtResourceToUpgradeTowerLevel() const { return _isEnoughtResourceToUpgradeTowerLevel; }
    bool IsEnoughtResourceToUpgradeTowerSkillTree() const { return _isEnoughtResourceToUpgradeTowerSkillTree; }
    bool IsEnoughtAnyResouceToUpgrade() const {
        return _isEnoughtResourceToUpgradeTowerLevel || _isEnoughtResourceToUpgradeTowerSkillTree;
    }

private:
    bool IsCounterTower() const;  // these never show a badge

    bool _isEnoughtResourceToUpgradeTowerLevel = false;
    bool _isEnoughtResourceToUpgradeTowerSkillTree = false;
};

using TowerList = std::vector<std::shared_ptr<TowerData>>;

// The player's towers. A rent tower that has been bought is one record in both lists.
class BrekTowerData {
public:
    TowerList& NormalTowers() { return _normalTowers; }
    TowerList& RentTowers() { return _rentTowers; }
    bool IsAvailable() const { return !_normalTowers.empty(); }

    // Null for an unknown code.
    std::shared_ptr<TowerData> GetTowerDataByCode(std::string_view code) const;
    std::shared_ptr<TowerData> GetRentTowerDataByCode(std::string_view code) const;

    // Orders by unlock level, makes sure of the predator plant and brings the tower assets up to date.
    void UpdateNormalTowerData(TowerList towers);
    void UpdateRentTowerData(TowerList towers);  // and brings the hires' tower assets to their levels
    // A tower that is already listed takes only the status.
    void AddNormalTowerData(std::shared_ptr<TowerData> tower);

    void UpdateLevel(std::string_view code, int level);
    void UpdateBooster(std::string_view code, std::vector<std::string> stats);
    void UpdateRentTowertStatus(std::string_view code, std::string status);
    bool MarkRentTowerOwned(std::string_view code);  // false for an unknown code

    bool HasAnyUpgradedTower() const;
    bool HasAnyBoostedTower() const;

    void UpdateValueUpgradeTowerLevel();
    void UpdateValueUpgradeTowerSkillTree();
    bool IsEnoughtResourceToUpgradeTowerLevelOfOneTower() const {
        return _isEnoughtResourceToUpgradeTowerLevelOfOneTower;
    }
    bool IsEnoughtResourceToUpgradeTowerSkillTreeOfOneTower() const {
        return _isEnoughtResourceToUpgradeTowerSkillTreeOfOneTower;
    }
    bool IsEnoughtAnyResouceToUpgradeOneTower() const {
        return _isEnoughtResourceToUpgradeTowerLevelOfOneTower || _isEnoughtResourceToUpgradeTowerSkillTreeOfOneTower;
    }

    // Gives this run's copy of each tower asset the level and skill tree of the player's record.
    void ApplyTowersSkillTreeFromServer();

private:
    std::shared_ptr<TowerData> FindOrLog(std::string_view code) const;
    bool RefreshBadges(void (TowerData::*recompute)(), bool (TowerData::*hasBadge)() const);
    void ApplyRentTowerLevels() const;

    TowerList _normalTowers;
    TowerList _rentTowers;
    bool _isEnoughtResourceToUpgradeTowerLevelOfOneTower = false;
    bool _isEnoughtResourceToUpgradeTowerSkillTreeOfOneTower = false;
};

}  // namespace game
