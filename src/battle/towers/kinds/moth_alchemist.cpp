// The moth alchemist, which lowers the pests' defence.
#include "battle/towers/kinds/debuffer.h"

namespace game {

class BrekMothAlchemist final : public Debuffer {
    static constexpr float kDefense = 10;
    static constexpr float kSeconds = 4;

    EffectPtr MakeDebuff(float extraSeconds) const override {
        return MakeEffect<DecreaseDefenseFlat>(
            kSeconds + extraSeconds, kDefense + Data().increaseFlatDefenseReductionDebuffValue, Data().towerCode);
    }
};

REGISTER_TOWER_KIND(MothAlchemist, BrekMothAlchemist);

}  // namespace game
