// The beetle trumpeter, which raises defence.
#include "battle/towers/kinds/stat_buffer.h"

namespace game {

class BrekBeetleTrumpter final : public StatBuffer {
    static constexpr float kDefense = 10;

    EffectPtr MakeBuff(float seconds) const override {
        // The trained value is added in points, not percent: 5 raises the buff from 10 to 15.
        return MakeEffect<IncreaseFlatDefense>(seconds, kDefense + Data().increaseFlatDefenseValue, Data().towerCode);
    }
};

REGISTER_TOWER_KIND(BeetleTrumpeter, BrekBeetleTrumpter);

}  // namespace game
