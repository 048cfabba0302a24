// The tanks that toughen with every hit they take. Their ultimate is a guard: nothing hurts them during the first loop
// of its clip, and the tower unit softens the pests' hits for the rest of its time.
#pragma once

#include "battle/towers/tower_attack_controller.h"

namespace game {

class StackingTank : public BrekTowerAttackController {
public:
    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override;
    void ApplySpecialTakeDameVFX() override;

protected:
    void AddStack(int mostWithoutSkill);

    int _stacks = 0;

private:
    engine::Job _guardEnd;
};

}  // namespace game
