/*
 * Finds the skill nodes a player has bought for a power-up and adds up their modifiers. The code
 * leads to the player's record, whose three lists of numbers then select nodes from the shipped
 * container. Results are pointers into that container's vector, so they hold only while it stays
 * alive and unchanged.
 */
#include "core/units/power_up_skill_tree_level.h"

#include <algorithm>

#include "core/player/data_manager.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/units/asset.h"

namespace game {
namespace {

using Container = BrekPowerUpSkillTreeLevelContainer;
using Kind = BrekPowerUpModifier::Kind;

}  // namespace

const Container& Container::Shipped() {
    return *LoadAsset<Container>("PowerUpSkillTrees");
}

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
    // A node stays only if its exact number is in its own branch's list: owning 3 does not imply
    // 2. NONE falls through to the supports list but is dropped by the return below.
    std::erase_if(levels, [&](const BrekPowerUpSkillTreeLevel* level) {
        using enum BrekPowerUpSkillTreeLevel::Type;
        const auto& bought = level->TreeType == ATTACK ? attacks : level->TreeType == DEFENSE ? defenses : supports;
        return level->TreeType == NONE || std::ranges::find(bought, level->RequiredLevel) == bought.end();
    });
    return levels;
}

std::shared_ptr<BrekPowerUpSkillTreeInfo> PlayersPowerUpSkillTree(std::string_view code) {
    const BrekDataManager* player = BrekDataManager::Instance();
    // Without a manager, tree data or a record the answer is null, which BoughtPowerUpSkills turns
    // into an empty list and SumOfBoughtModifiers into 0.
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
            // Size modifiers keep their amount in a different field, so the unit of the sum
            // depends on the kind. Two nodes of 10 and 15 percent give 25.
            sum += kind == Kind::BrekPUIncreaseAffectSize ? modifier.increasedSize : modifier.percent;
        }
    }
    return sum;
}

}  // namespace game
