// Pests that strike the one tower in front of them, each with a twist.
#pragma once

#include "battle/enemies/attacks/enemy_attack_controller.h"

namespace game {

// Two blows of half the damage.
class EnemyDoubleBite : public BrekEnemyAttackController {
protected:
    void OnAttackDamageToTower(float damage, BrekTowerController& tower) override;
    virtual Vec2 HitEffectPosition(const BrekTowerController& tower) const;
};

// Two sips of half the damage, each of which heals it.
class BrekEnemyTickController : public BrekEnemyAttackController {
protected:
    void OnAttackDamageToTower(float damage, BrekTowerController& tower) override;
};

// May hit critically, heals itself and lowers the tower's armour.
class BrekEnemyTarnishedPlantBugController : public BrekEnemyAttackController {
protected:
    void OnAttackDamageToTower(float damage, BrekTowerController& tower) override;
};

// Works itself up at its first bite.
class BrekEnemyCornEarwormController : public BrekEnemyAttackController {
public:
    void DoAttackSkill(float damage, BrekTowerController& tower) override;

private:
    bool _hasBitten = false;
};

// Destroys one tower outright and leaves the battle, which counts as no kill.
class BrekEnemyCucumberBeetleController : public BrekEnemyAttackController {
protected:
    void OnAttackDamageToTower(float damage, BrekTowerController& tower) override;
    void OnAttackEnded() override { Unit().RecycleToPool(); }
    bool ResumesAfterSwing() const override { return false; }  // it leaves instead
};

}  // namespace game
