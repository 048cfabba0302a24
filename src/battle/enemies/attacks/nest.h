// The four nests. One sits on a cell and breeds a pest at every interval of game time, until it is eaten or killed.
#pragma once

#include "battle/enemies/attacks/enemy_attack_controller.h"

namespace game {

class EnemyNest : public BrekEnemyAttackController {
public:
    void Start() override;
    void DoAttackSkill(float, BrekTowerController&) override {}
    void StopSummon() override;

private:
    void DoSummon();

    engine::Job _breeding;
    bool _isStopped = false;
};

}  // namespace game
