// Popping Seed: one blast that hurts every pest in its area.
#include "battle/power_ups/power_up_controller.h"
#include "battle/power_ups/power_up_targets.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/tutorials/tutorial_track.h"
#include "engine/render/sprite.h"
#include "engine/scene/register.h"

namespace game {

class BrekPowerUpPoppingSeed : public BrekPowerUpController {
    void OverlapCollisions() override { Scan(kAreaReach); }

    // Runs for each collider of the scan, or once with null. The first TakeUse decides for the
    // whole drop, so a refused use stops the blast for all of them.
    void UsePowerUpItem(engine::Collider* other) override {
        if (!TakeUse()) return;
        DoPowerUpVibrationEffect(GetNode());
        PlaySound();
        UsePoppingSeedItem(other);
    }

    // Null skips only the damage: a blast on empty ground is still reported below, while a nest
    // returns before the reports.
    void UsePoppingSeedItem(const engine::Collider* other) const {
        if (other) {
            const PowerUpTarget target(*other);
            if (target.IsNest()) return;
            // Each pest takes the full attack; it is not shared out among them.
            target.TakeDamage(DataForReference().GetCurrentAttack());
        }
        if (IsTutorialPending(kPoppingSeedTutorialLevel))
            TutorialEventBus::Publish(TutorialEventType::PowerUpUsedOnEnemy);
        TutorialTrack::Add("L7_POPPING_SEED_USED", "FINISHED");
    }
};

REGISTER_COMPONENT(BrekPowerUpPoppingSeed);

}  // namespace game
