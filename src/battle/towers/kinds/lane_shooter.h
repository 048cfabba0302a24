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
    void Fire(const Muzzle& muzzle, const TowerShot& shot);
    // The same for a shot whose critical hit is already settled.
    void FireRolled(const Muzzle& muzzle, RolledDamage rolled, TowerShot shot);
    // Fires now, and once more so many real seconds later when a skill has rolled a second shot.
    void FireOnceOrTwice(const Muzzle& muzzle, const TowerShot& shot, float secondShotDelay);
    // How long a shot must outlive its hit: long enough to ricochet, if it can.
    float LingerSeconds() const;
    void ShowHasteIcon();  // of the skill that speeds up its attacks, if it has that

    // The nearest target now in range that is no farther away than the edge of the map; null when there is none.
    engine::Collider* AimUltimate();
    // Everything, in any lane, that is no farther away than the edge of the map.
    Victims VictimsAsFarAsTheEdge() const;
};

}  // namespace game
