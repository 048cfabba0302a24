// Pests that fire down their lane. The shot, not the pest, deals the damage.
#pragma once

#include "battle/enemies/attacks/enemy_attack_controller.h"

namespace game {

class EnemyShot : public BrekEnemyAttackController {
protected:
    virtual bool RollCritical() { return false; }

    void Swing() override;
};

class BrekEnemyHawkmothController : public EnemyShot {
protected:
    bool RollCritical() override;
};

}  // namespace game
