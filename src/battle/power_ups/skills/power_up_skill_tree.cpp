/*
 * Adds the bought skills to the controller's data once, at Start or at a drop that comes before
 * it. The modifiers add to totals, so a second pass would double them. Start then picks the target
 * sprite again, since a skill may have changed the size.
 */
#include "battle/power_ups/skills/power_up_skill_tree.h"

#include <utility>

#include "battle/power_ups/power_up_controller.h"
#include "core/units/power_up_skill_tree_level.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BrekPowerUpSkillTree);

void BrekPowerUpSkillTree::OnCreate() {
    if (!_controller) _controller = Get<BrekPowerUpController>();
}

void BrekPowerUpSkillTree::Start() {
    ApplySkillTree();
    UpdateAffectRange();
}

void BrekPowerUpSkillTree::ApplySkillTree() {
    if (std::exchange(_isApplied, true)) return;
    for (const auto* level : BoughtPowerUpSkills(_controller->DataForReference().powerUpCode))
        level->Apply(*_controller);
}

void BrekPowerUpSkillTree::UpdateAffectRange() {
    _controller->SetTargetSprite(_controller->DataForReference().GetCurrentDamageSize());
}

}  // namespace game
