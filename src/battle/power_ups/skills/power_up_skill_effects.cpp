// What a bought power-up skill does to a power-up as it is used in a battle.
#include "battle/power_ups/power_up_controller.h"
#include "battle/power_ups/power_up_targets.h"
#include "core/units/power_up_skill_tree_level.h"
#include "engine/physics/queries.h"

namespace game {
namespace {

using Kind = BrekPowerUpModifier::Kind;

constexpr float kDefenseBurstSeconds = 3;

// It reaches whatever the power-up is aimed at, and no skill widens it.
void DefenseBurst(const BrekPowerUpController& powerUp, float percent) {
    // Takes the plain size, without the skills' increase, and as a radius: a size of 2 reaches 2,
    // where the scan of an area kind reaches 1.
    const float radius = powerUp.DataForReference().damageSize;
    for (const auto* other : engine::OverlapCircle(powerUp.GetNode()->Position(), radius, powerUp.TargetMask())) {
        PowerUpTarget(*other).TakeEffect(MakeEffect<IncreaseDefense>(kDefenseBurstSeconds, percent));
    }
}

}  // namespace

// Changes the controller's own copy of the data. The bonuses add up, so 10 and 15 percent make 25,
// and applying a skill twice would count it twice; BrekPowerUpSkillTree sees to it that this
// happens once.
BrekPowerUpController& BrekPowerUpModifier::Modify(BrekPowerUpController& controller) const {
    BrekPowerUp& data = controller.DataForReference();
    switch (kind) {
        case Kind::BrekPUIncreaseAttack: data.TotalIncreaseAttack += percent; break;
        case Kind::BrekPUIncreaseBaseDuration: data.TotalIncreaseDuration += percent; break;
        case Kind::BrekPUReduceBaseCooldown: data.TotalReduceCooldown += percent; break;
        case Kind::BrekPUIncreaseAffectSize: data.TotalIncreaseSize += increasedSize; break;
        case Kind::BrekPUIncreaseDefense:
            // Only subscribes here; the burst comes when the use raises OnUsage, at the place of
            // the drop. The percent is captured by value, so the call does not refer back to this
            // modifier.
            controller.OnUsage.Subscribe(&controller,
                                         [&controller, bonus = percent] { DefenseBurst(controller, bonus); });
            break;
        case Kind::BrekPUReduceBaseCostInShop: break;  // the shop's business
        case Kind::BrekPUCompositeModifier:
            // Parts may be composites themselves; the recursion applies them in their listed
            // order.
            for (const BrekPowerUpModifier& part : modifiers) part.Modify(controller);
            break;
    }
    return controller;
}

void BrekPowerUpSkillTreeLevel::Apply(BrekPowerUpController& powerUp) const {
    for (const BrekPowerUpModifier& modifier : modifiers) modifier.Modify(powerUp);
}

}  // namespace game
