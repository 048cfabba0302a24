// The mantis dancer, which gives a chance of critical hits.
#include "battle/towers/kinds/stat_buffer.h"

namespace game {

class BrekMantisDancer final : public StatBuffer {
    static constexpr float kChancePercent = 15;
    static constexpr float kCriticalFactor = 1.5f;

    EffectPtr MakeBuff(float seconds) const override {
        return MakeEffect<IncreaseCriticalHit>(seconds, kChancePercent + Data().increaseXCriticalForNearbyTowersValue,
                                               kCriticalFactor, Data().towerCode);
    }
};

REGISTER_TOWER_KIND(MantisDancer, BrekMantisDancer);

}  // namespace game
