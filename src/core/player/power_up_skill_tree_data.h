// The skill trees of the power-ups: three branches of three points each, and whether a point can be afforded now.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "base/named_enum.h"

namespace game {

// A branch of a power-up's skill tree.
NAMED_ENUM(UpgradePowerUpType, ATTACK, DEFENSE, SUPPORT);

struct PowerUpSkillTreePriceUpgrade {
    int flower = 0;
    FIELDS(flower);
};

struct PowerUpSkillTreePoint {
    int level = 0;
    std::string title;
    std::string description;
    std::optional<PowerUpSkillTreePriceUpgrade> priceUpgrade;
    FIELDS(level, title, description, priceUpgrade);
};

class BrekPowerUpSkillTreeInfo {
public:
    std::string powerupCode;
    std::string name;
    int currentSkilltree = 0;
    std::vector<int> currentAttack;  // levels of the points owned
    std::vector<int> currentDefense;
    std::vector<int> currentSupport;
    std::vector<PowerUpSkillTreePoint> attack;
    std::vector<PowerUpSkillTreePoint> defense;
    std::vector<PowerUpSkillTreePoint> support;
    FIELDS(powerupCode, name, currentSkilltree, currentAttack, currentDefense, currentSupport, attack, defense,
           support);

    // How many points of the branch are owned without a gap.
    int GetLowestSkillTreeLevel(UpgradePowerUpType branch) const;

    void UpdateValueUpgradePowerUpSkillTree();
    bool IsEnoughtResourceToUpgradePowerUpSkillTree() const { return _isEnoughtResourceToUpgradePowerUp; }

private:
    bool CanAffordNextPoint() const;
    std::optional<int> CheapestNextPoint() const;

    bool _isEnoughtResourceToUpgradePowerUp = false;
};

using PowerUpSkillTreeList = std::vector<std::shared_ptr<BrekPowerUpSkillTreeInfo>>;

class BrekPowerUpSkillTreeData {
public:
    std::map<std::string, std::shared_ptr<BrekPowerUpSkillTreeInfo>, std::less<>> DictData;  // by power-up code

    bool IsAvailable() const { return !DictData.empty(); }
    void Update(std::shared_ptr<BrekPowerUpSkillTreeInfo> info);
    void Update(const PowerUpSkillTreeList& infoes);  // also recomputes each record's own badge
    std::shared_ptr<BrekPowerUpSkillTreeInfo> GetSkillTreeInfoByCode(std::string_view code) const;

    static bool HasUnlockedNode(const std::vector<int>& nodeIds);
    bool HasAnyUpgradedPowerUpSkillTree() const;

    void UpdateValueUpgradePowerUpSkillTree();
    bool IsEnoughtResourceToUpgradeSkillTreeOfOnePowerUp() const {
        return _isEnoughtResourceToUpgradeSkillTreeOfOnePowerUp;
    }

private:
    bool _isEnoughtResourceToUpgradeSkillTreeOfOnePowerUp = false;
};

}  // namespace game
