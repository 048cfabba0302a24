// Freeze: hurts every pest in its area and locks it in ice.
#include "base/log.h"
#include "battle/power_ups/power_up_controller.h"
#include "battle/power_ups/power_up_targets.h"
#include "engine/render/sprite.h"
#include "engine/scene/register.h"

namespace game {

// ScanAndUseItem in the base drives this kind: OverlapCollisions stores the hits, then
// UsePowerUpItem runs for each of them, or a single time with null when there are none.
class BrekPowerUpFreeze : public BrekPowerUpController {
    void OverlapCollisions() override { Scan(kAreaReach); }

    void UsePowerUpItem(engine::Collider* other) override {
        // The answer is remembered for the drop, so five frozen pests cost one use. A drop on
        // empty ground of the grid costs one too.
        if (!TakeUse()) return;
        DoPowerUpEffect(GetNode());
        PlaySound();
        if (other) Freeze(PowerUpTarget(*other));
    }

    void Freeze(const PowerUpTarget& target) const {
        // Checked first, so that a nest is passed over without an error in the log.
        if (target.IsNest()) return;
        if (!target.TakesDamageAndEffects()) {
            return base::LogError("Could not find component IDamagableAndEffectable in {}", target.Name());
        }
        target.TakeDamage(DataForReference().GetCurrentAttack());
        target.TakeEffect(MakeEffect<Frozen>(DataForReference().GetCurrentDuration()));
    }
};

REGISTER_COMPONENT(BrekPowerUpFreeze);

}  // namespace game
