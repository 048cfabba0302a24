// What the shooting kinds share: whoever the target is, they fire straight down their lane, and the shot hits whatever
// it meets first.
#pragma once

#include "battle/towers/tower_attack_controller.h"
#include "battle/towers/tower_projectile_controller.h"

namespace game {

// Where a kind's shot comes from.
struct Muzzle {
    TowerProjectile projectile;
    Vec2 offset;  // from the tower
    float scale;
};

class LaneShooter : public BrekTowerAttackController {
public:
    void DoAttackSkill(float damage, BrekEnemyController* enemy) override;
    void DoAttackBossSkill(float damage, BossAdapter* boss) override;

protected:
    virtual void DoAttack(float damage) = 0;

    // A shot at the muzzle, yet to be launched; null when the pool has none.
    BrekTowerProjectileController* Load(const Muzzle& muzzle, const TowerShot& shot);
    // Rolls the shot's damage for a critical hit and sends it down the lane.
    BrekTowerProjectileController* Fire(const Muzzle& muzzle, TowerShot shot);
    // How long a shot must outlive its hit: long enough to ricochet, if it can.
    float LingerSeconds() const;
};

}  // namespace game
