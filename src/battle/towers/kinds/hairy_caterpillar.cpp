// The hairy caterpillar, which makes pests deal less damage. It reaches a boss in any direction.
#include "battle/towers/kinds/debuffer.h"
#include "engine/physics/queries.h"

namespace game {

class BrekHairyCaterpillar final : public Debuffer {
    static constexpr float kPercent = 20;
    static constexpr float kSeconds = 4;

    EffectPtr MakeDebuff(float extraSeconds) const override {
        return MakeEffect<DecreaseDamageDealt>(
            kSeconds + extraSeconds, kPercent + Data().increaseDamageDealtReductionDebuffValue, Data().towerCode);
    }

    Colliders BossesInReach() const override {
        return engine::OverlapCircle(Position(), Data().attackRange, BossLayer());
    }
};

REGISTER_TOWER_KIND(HairyCaterpillar, BrekHairyCaterpillar);

}  // namespace game
