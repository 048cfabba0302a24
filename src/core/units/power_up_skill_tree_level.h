// The nodes of the power-ups' skill trees, and the modifiers that each carries. tools/content/make_power_ups.py writes
// them. Modifiers of one kind simply add up; percentages are whole numbers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "base/named_enum.h"

namespace game {

class BrekPowerUpController;
class BrekPowerUpSkillTreeInfo;

struct BrekPowerUpModifier {
    NESTED_ENUM(Kind, BrekPUIncreaseAttack, BrekPUIncreaseBaseDuration, BrekPUReduceBaseCooldown,
                BrekPUIncreaseAffectSize, BrekPUIncreaseDefense, BrekPUReduceBaseCostInShop, BrekPUCompositeModifier);

    Kind kind = Kind::BrekPUIncreaseAttack;
    float percent = 0;
    float increasedSize = 0;                     // world units
    std::vector<BrekPowerUpModifier> modifiers;  // a composite's
    FIELDS(kind, percent, increasedSize, modifiers);

    BrekPowerUpController& Modify(BrekPowerUpController& controller) const;
};

struct BrekPowerUpSkillTreeLevel {
    NESTED_ENUM(Type, NONE, ATTACK, DEFENSE, SUPPORT);

    std::string PowerUpCode;
    int RequiredLevel = 0;  // its number in the player's list of that branch
    Type TreeType = Type::NONE;
    std::vector<BrekPowerUpModifier> modifiers;
    FIELDS(PowerUpCode, RequiredLevel, TreeType, modifiers);

    void Apply(BrekPowerUpController& powerUp) const;
};

struct BrekPowerUpSkillTreeLevelContainer {
    using Levels = std::vector<const BrekPowerUpSkillTreeLevel*>;

    std::vector<BrekPowerUpSkillTreeLevel> listSkillTree;  // in the order in which they are applied
    FIELDS(listSkillTree);

    static const BrekPowerUpSkillTreeLevelContainer& Shipped();

    Levels GetListSKillTreeByPowerUpCode(std::string_view code) const;
    Levels GetAllAvailableSkillTreeLevel(std::string_view code, const std::vector<int>& attacks,
                                         const std::vector<int>& defenses, const std::vector<int>& supports) const;
};

std::shared_ptr<BrekPowerUpSkillTreeInfo> PlayersPowerUpSkillTree(std::string_view code);  // null without a record
// The nodes of that power-up that the player has bought.
BrekPowerUpSkillTreeLevelContainer::Levels BoughtPowerUpSkills(std::string_view code);
// The percentages (or sizes) of their modifiers of that kind, without looking into composites.
float SumOfBoughtModifiers(std::string_view code, BrekPowerUpModifier::Kind kind);

}  // namespace game
