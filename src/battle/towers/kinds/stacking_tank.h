// The tanks that toughen with every hit they take, and brace in their Impact clip. Their ultimate is a guard: nothing
// hurts them during the first loop of its clip, and for the rest of its time each softens the pests' hits its own way.
#pragma once

#include "battle/towers/tower_attack_controller.h"

namespace game {

class StackingTank : public BrekTowerAttackController {
public:
    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override;
    void ApplySpecialTakeDameVFX() override;
    int SoftenHit(int damage, bool isFromBoss) const final;
    void Brace() override;

protected:
    virtual int GuardedHit(int damage) const = 0;  // what is left of a pest's hit in the guard
    bool HasGentleUltimate() const override { return true; }
    void AddStack(int mostWithoutSkill);

    int _stacks = 0;

private:
    engine::Job _guardEnd;
};

}  // namespace game
