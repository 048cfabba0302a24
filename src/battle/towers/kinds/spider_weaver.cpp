// The spider weaver, which slows the pests' walk. It wastes no silk on a nest.
#include "battle/towers/kinds/debuffer.h"

namespace game {

class BrekSpiderWeaverController final : public Debuffer {
    static constexpr float kPercent = 40;

    EffectPtr MakeDebuff(float extraSeconds) const override {
        return MakeEffect<DecreaseMovementSpeed>(
            Data().ultimateTime + extraSeconds, kPercent + Data().increaseSlowReductionDebuffPercent, Data().towerCode);
    }

    bool HasTargets() const override { return !PestsAhead().empty(); }
};

REGISTER_TOWER_KIND(SpiderWeaver, BrekSpiderWeaverController);

}  // namespace game
