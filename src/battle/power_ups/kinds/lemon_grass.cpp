// Lemon Grass: its smoke deals the attack to every pest in its area, spread over the duration.
#include "base/log.h"
#include "battle/power_ups/power_up_controller.h"
#include "battle/power_ups/power_up_targets.h"
#include "engine/render/sprite.h"
#include "engine/scene/register.h"

namespace game {

class BrekPowerUpLemonGrass : public BrekPowerUpController {
    static constexpr float kStepsPerSecond = 10;

    void OverlapCollisions() override { Scan(kAreaReach); }

    // Replaces the base's steps so that the smoke and the sound come once a drop, not once a pest.
    // The use is taken before the loop, so smoke over empty ground costs one as well.
    void ScanAndUseItem() override {
        OverlapCollisions();
        if (!IsOnGrid() || !TakeUse()) return;
        DoPowerUpEffect(GetNode());
        PlaySound();
        for (engine::Collider* other : HitColliders()) UsePowerUpItem(other);
        OnUsage.Raise();
    }

    // Called from the loop above with colliders of the scan, so it needs no check for null.
    void UsePowerUpItem(engine::Collider* other) override {
        const PowerUpTarget target(*other);
        if (target.IsNest()) return;
        if (!target.TakesEffects()) return base::LogError("{} has not implement IEffectTarget", target.Name());
        const float duration = DataForReference().GetCurrentDuration();
        // An attack of 60 over 3 seconds gives 60 / 3 / 10 = 2 a step. At a step every 0.1
        // seconds, 30 steps add up to the 60.
        const float step = static_cast<float>(DataForReference().GetCurrentAttack()) / duration / kStepsPerSecond;
        target.TakeEffect(MakeEffect<DamageOverTime>(duration, step, 1 / kStepsPerSecond));
    }
};

REGISTER_COMPONENT(BrekPowerUpLemonGrass);

}  // namespace game
