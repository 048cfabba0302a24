// The support towers that heal their neighbours, and in their ultimate every tower several times over.
#pragma once

#include "battle/towers/kinds/tower_buffer_controller.h"

namespace game {

class Healer : public BrekTowerBufferController {
protected:
    virtual TowerRefs GetTargetTowers() const;

    void GiveHeal(BrekTowerController& tower, float amount) const;
    // At once and then at every interval of game time. It goes on after the clip has ended.
    void DoAction(int times, float interval, Action action);

private:
    bool HasTargets() const final { return !GetTargetTowers().empty(); }
};

}  // namespace game
