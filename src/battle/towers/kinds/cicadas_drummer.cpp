// The cicada drummer, which quickens attacks and never misses a beat.
#include "battle/towers/kinds/stat_buffer.h"

namespace game {

class BrekCicadasDrummer final : public StatBuffer {
public:
    BrekCicadasDrummer() {
        _looksWhileBuffing = true;
        _buffsItselfWhenWidened = false;
    }

private:
    static constexpr float kPercent = 20;

    EffectPtr MakeBuff(float seconds) const override {
        return MakeEffect<IncreaseAttackSpeed>(seconds, kPercent + Data().increasePercentAttackSpeedBuffValue,
                                               Data().towerCode);
    }
};

REGISTER_TOWER_KIND(CicadasDrummer, BrekCicadasDrummer);

}  // namespace game
