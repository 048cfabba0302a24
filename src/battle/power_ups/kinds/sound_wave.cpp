// Sound Wave: every pest in its area stops to dance.
#include "battle/power_ups/power_up_controller.h"
#include "battle/power_ups/power_up_targets.h"
#include "engine/render/sprite.h"
#include "engine/scene/register.h"

namespace game {

class BrekPowerUpSoundWave : public BrekPowerUpController {
    void OverlapCollisions() override { Scan(kAreaReach); }

    // With null the use is still spent and the wave still shows and sounds; there is just nobody
    // to dance.
    void UsePowerUpItem(engine::Collider* other) override {
        if (!TakeUse()) return;
        DoPowerUpEffect(GetNode());
        PlaySound();
        if (other) UseSoundWaveItem(PowerUpTarget(*other));
    }

    void UseSoundWaveItem(const PowerUpTarget& target) const {
        // No check for TakesEffects is needed: PowerUpTarget::TakeEffect does nothing for a target
        // without effects. Freeze logs such a target as an error.
        if (!target.IsNest()) target.TakeEffect(MakeEffect<Dance>(DataForReference().GetCurrentDuration()));
    }
};

REGISTER_COMPONENT(BrekPowerUpSoundWave);

}  // namespace game
