// The ladybug doctor, which raises full health.
#include "battle/towers/kinds/stat_buffer.h"

namespace game {

class BrekLadybugDoctor final : public StatBuffer {
    static constexpr float kPercent = 20;

    EffectPtr MakeBuff(float seconds) const override {
        return MakeEffect<IncreaseMaxHP>(seconds, kPercent + Data().increaseMaxHPPercentBuffPercent, Data().towerCode);
    }
};

REGISTER_TOWER_KIND(LadybugDoctor, BrekLadybugDoctor);

}  // namespace game
