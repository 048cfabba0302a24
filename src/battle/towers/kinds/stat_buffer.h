// The support towers that raise one stat of their neighbours, and in their ultimate of every tower. The effect carries
// the giver's code, so two towers of one kind never add up.
#pragma once

#include "battle/towers/kinds/tower_buffer_controller.h"

namespace game {

class StatBuffer : public BrekTowerBufferController {
protected:
    virtual EffectPtr MakeBuff(float seconds) const = 0;

    bool _buffsItselfWhenWidened = true;

private:
    TowerRefs GetTargets() const;
    bool HasTargets() const final { return !GetTargets().empty(); }
    void PerformBuff() final;
    void PerformUltimate() final;
};

}  // namespace game
