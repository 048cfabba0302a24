// The cricket singer, which raises attack.
#include "battle/towers/kinds/stat_buffer.h"

namespace game {

class BrekCricketSingerController final : public StatBuffer {
public:
    // Switches off a base class behaviour, so it has to be set before the first buff.
    BrekCricketSingerController() { _buffsItselfWhenWidened = false; }

private:
    static constexpr float kPercent = 20;

    EffectPtr MakeBuff(float seconds) const override {
        // The skill's bonus is added in points: 20 with a bonus of 5 gives 25, not 21.
        return MakeEffect<IncreaseAttackByPercent>(seconds, kPercent + Data().increaseAttackIncrementBuffPercent,
                                                   Data().towerCode);
    }
};

REGISTER_TOWER_KIND(CricketSinger, BrekCricketSingerController);

}  // namespace game
