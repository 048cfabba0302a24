/*
 * Turns the skills a player has bought for a power-up into changes on its controller. The bought
 * levels are found by code, then narrowed to those whose required level is in the player's list
 * for their branch. Applying a level runs its modifiers, which add to the totals in the power-up's
 * data or, for defense, hook a burst to its use. SumOfBoughtModifiers adds up one kind of modifier
 * without needing a controller.
 */
#include "battle/hud/power_ups/skills/power_up_skill_tree_level.h"

#include <algorithm>

#include "battle/hud/power_ups/power_up_controller.h"
#include "battle/hud/power_ups/power_up_targets.h"
#include "core/player/data_manager.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/units/asset.h"
#include "engine/physics/queries.h"

namespace game {
namespace {

using Container = BrekPowerUpSkillTreeLevelContainer;
using Kind = BrekPowerUpModifier::Kind;

constexpr float kDefenseBurstSeconds = 3;

// It reaches whatever the power-up is aimed at, and no skill widens it.
void DefenseBurst(const BrekPowerUpController& powerUp, float percent) {
    const float radius = powerUp.DataForReference().damageSize;
    for (const auto* other : engine::OverlapCircle(powerUp.GetNode()->Position(), radius, powerUp.TargetMask())) {
        PowerUpTarget(*other).TakeEffect(MakeEffect<IncreaseDefense>(kDefenseBurstSeconds, percent));
    }
}

}  // namespace

// Adds to running totals, so the order of modifiers does not matter, but applying the same one
// twice counts twice: modifiers of 10 and 5 leave 15, and a second pass would make it 30.
BrekPowerUpController& BrekPowerUpModifier::Modify(BrekPowerUpController& controller) const {
    BrekPowerUp& data = controller.DataForReference();
    switch (kind) {
        case Kind::BrekPUIncreaseAttack: data.TotalIncreaseAttack += percent; break;
        case Kind::BrekPUIncreaseBaseDuration: data.TotalIncreaseDuration += percent; break;
        case Kind::BrekPUReduceBaseCooldown: data.TotalReduceCooldown += percent; break;
        case Kind::BrekPUIncreaseAffectSize: data.TotalIncreaseSize += increasedSize; break;
        case Kind::BrekPUIncreaseDefense:
            // Nothing happens until the power-up is used. Each defense modifier subscribes its own
            // burst, so 10 and 15 give two effects and not one of 25. The percentage is copied, so
            // the burst does not depend on the modifier living on.
            controller.OnUsage.Subscribe(&controller,
                                         [&controller, bonus = percent] { DefenseBurst(controller, bonus); });
            break;
        case Kind::BrekPUReduceBaseCostInShop: break;  // the shop's business
        case Kind::BrekPUCompositeModifier:
            // A composite only passes the controller on to its parts, which may be composites
            // themselves; its own percent is not used.
            for (const BrekPowerUpModifier& part : modifiers) part.Modify(controller);
            break;
    }
    return controller;
}

void BrekPowerUpSkillTreeLevel::Apply(BrekPowerUpController& powerUp) const {
    for (const BrekPowerUpModifier& modifier : modifiers) modifier.Modify(powerUp);
}

const Container& Container::Shipped() {
    return *LoadAsset<Container>("PowerUpSkillTrees");
}

// The result points into listSkillTree and owns nothing, so it holds only while the container
// lives and that list is unchanged. An unknown code gives an empty list.
Container::Levels Container::GetListSKillTreeByPowerUpCode(std::string_view code) const {
    Levels levels;
    for (const BrekPowerUpSkillTreeLevel& level : listSkillTree) {
        if (level.PowerUpCode == code) levels.push_back(&level);
    }
    return levels;
}

Container::Levels Container::GetAllAvailableSkillTreeLevel(std::string_view code, const std::vector<int>& attacks,
                                                           const std::vector<int>& defenses,
                                                           const std::vector<int>& supports) const {
    Levels levels = GetListSKillTreeByPowerUpCode(code);
    std::erase_if(levels, [&](const BrekPowerUpSkillTreeLevel* level) {
        using enum BrekPowerUpSkillTreeLevel::Type;
        // Each level is looked up in its own branch. With attacks 1 and 2 bought, an attack level
        // that requires 2 stays and one that requires 3 goes, whatever the other lists hold. NONE
        // would fall through to the supports here, so it is dropped by name below.
        const auto& bought = level->TreeType == ATTACK ? attacks : level->TreeType == DEFENSE ? defenses : supports;
        return level->TreeType == NONE || std::ranges::find(bought, level->RequiredLevel) == bought.end();
    });
    return levels;
}

// Null when there is no data manager, no skill tree data or no entry for the code;
// BoughtPowerUpSkills takes that as nothing bought.
std::shared_ptr<BrekPowerUpSkillTreeInfo> PlayersPowerUpSkillTree(std::string_view code) {
    const BrekDataManager* player = BrekDataManager::Instance();
    const auto trees = player ? player->GetPowerUpSkillTreeData() : nullptr;
    return trees ? trees->GetSkillTreeInfoByCode(code) : nullptr;
}

Container::Levels BoughtPowerUpSkills(std::string_view code) {
    const auto tree = PlayersPowerUpSkillTree(code);
    if (!tree) return {};
    return Container::Shipped().GetAllAvailableSkillTreeLevel(code, tree->currentAttack, tree->currentDefense,
                                                              tree->currentSupport);
}

float SumOfBoughtModifiers(std::string_view code, Kind kind) {
    float sum = 0;
    for (const BrekPowerUpSkillTreeLevel* level : BoughtPowerUpSkills(code)) {
        for (const BrekPowerUpModifier& modifier : level->modifiers) {
            if (modifier.kind != kind) continue;
            // The size modifier keeps its amount in increasedSize, as in Modify; other kinds are
            // summed by percent. With nothing bought the sum stays 0.
            sum += kind == Kind::BrekPUIncreaseAffectSize ? modifier.increasedSize : modifier.percent;
        }
    }
    return sum;
}

}  // namespace game
