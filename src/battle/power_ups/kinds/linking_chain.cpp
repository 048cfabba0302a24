// Linking Chain: makes the nearest pest the head of a chain (see chain/) that reaches as far as the size.
#include "base/log.h"
#include "base/random.h"
#include "battle/power_ups/power_up_controller.h"
#include "battle/power_ups/power_up_targets.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "engine/render/sprite.h"
#include "engine/scene/register.h"

namespace game {

class BrekPowerUpLinkingChain : public BrekPowerUpController {
    // The short reach keeps the pick close to the finger: a size of 2 gives a radius of 0.5, where
    // an area kind would scan 1.
    void OverlapCollisions() override { Scan(kSingleTargetReach); }

    void UsePowerUpItem(engine::Collider* other) override {
        // Comes before TakeUse, so a drop that finds no pest is refused with a message and costs
        // nothing.
        if (!other) {
            ShowRefusal("USE_ONLY_ENEMY");
            if (IsTutorialPending(kMedicineTutorialLevel)) GetNode()->Destroy();
            return;
        }
        if (!TakeUse()) return;
        const PowerUpTarget target(*other);
        if (target.IsNest()) return;
        if (!target.TakesEffects()) {
            return base::LogError("Could not find component BrekEnemyController or IEffectTarget in {}", target.Name());
        }
        const BrekPowerUp& data = DataForReference();
        // Only the head gets its effect here. The new id for each drop keeps two chains apart, and
        // the size goes along as the chain's reach, with the skills' increase already in it.
        target.TakeEffect(
            MakeEffect<ShareDamage>(data.GetCurrentDuration(), "", base::NewGuid(), data.GetCurrentDamageSize()));
    }
};

REGISTER_COMPONENT(BrekPowerUpLinkingChain);

}  // namespace game
