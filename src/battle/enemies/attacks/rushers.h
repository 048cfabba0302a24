// Pests that break into a run.
#pragma once

#include "battle/enemies/attacks/enemy_attack_controller.h"

namespace game {

// Runs from a second after it sets off until its first bite.
class BrekEnemyCabbageLooperController : public BrekEnemyAttackController {
public:
    void DoActionWhenStartMoving() override;
    void DoAttackSkill(float damage, BrekTowerController& tower) override;

private:
    bool _isHitTheTower = false;
    engine::Job _sprint;
};

// Loses its shield at half health, and runs for the rest of its life.
class BrekEnemySeedBeetleController : public BrekEnemyAttackController {
public:
    void Start() override;

private:
    engine::Routine WatchShield();
    void Rage();
};

}  // namespace game
