// The stinkbug chemist, which slows the pests' attacks.
#include "battle/towers/kinds/debuffer.h"

namespace game {

class BrekStinkbugChemist final : public Debuffer {
    static constexpr float kPercent = 30;
    static constexpr float kSeconds = 5;

    // The ultimate's extra time lengthens the effect and the skill strengthens it: 2 extra seconds
    // and 10 more percent give 7 seconds at 40 percent.
    EffectPtr MakeDebuff(float extraSeconds) const override {
        return MakeEffect<DecreaseAttackSpeed>(
            kSeconds + extraSeconds, kPercent + Data().increaseReduceEnemyAttackSpeedPercentValue, Data().towerCode);
    }
};

REGISTER_TOWER_KIND(StinkbugChemist, BrekStinkbugChemist);

}  // namespace game
