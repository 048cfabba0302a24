// Pests whose blow strikes every tower in an area: three lanes of one column, or two cells of one lane.
#pragma once

#include "battle/enemies/attacks/enemy_attack_controller.h"

namespace game {

class EnemySweep : public BrekEnemyAttackController {
protected:
    // What a whole sweep's damage is multiplied by. Above 1, it shows as critical.
    virtual float NextSweepFactor() { return 1; }

    void Swing() override;
    void OnAttackDamageToTower(float damage, BrekTowerController& tower) override;

private:
    bool _isCritical = false;
};

class BrekEnemyHornetController : public EnemySweep {
protected:
    float NextSweepFactor() override;
};

// Its first charge does triple damage.
class BrekEnemyCowKillerController : public EnemySweep {
protected:
    float NextSweepFactor() override { return std::exchange(_factor, 1); }

private:
    float _factor = 3;
};

}  // namespace game
