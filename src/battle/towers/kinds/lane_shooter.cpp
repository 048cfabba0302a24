#include "battle/towers/kinds/lane_shooter.h"

namespace game {

namespace {

constexpr float kRicochetLingerSeconds = 2;

}  // namespace

void LaneShooter::DoAttackSkill(float damage, BrekEnemyController* enemy) {
    BrekTowerAttackController::DoAttackSkill(damage, enemy);
    DoAttack(damage);
}

void LaneShooter::DoAttackBossSkill(float damage, BossAdapter* boss) {
    BrekTowerAttackController::DoAttackBossSkill(damage, boss);
    DoAttack(damage);
}

BrekTowerProjectileController* LaneShooter::Load(const Muzzle& muzzle, const TowerShot& shot) {
    return SpawnTowerShot(Tower(), muzzle.projectile, Position() + muzzle.offset, muzzle.scale, shot);
}

BrekTowerProjectileController* LaneShooter::Fire(const Muzzle& muzzle, TowerShot shot) {
    const RolledDamage rolled = GetDamageWithCriticalHitChance(shot.damage);
    shot.damage = rolled.damage;
    shot.isCritical = rolled.isCritical;
    BrekTowerProjectileController* projectile = Load(muzzle, shot);
    if (projectile) projectile->ShootTargetEnemy();
    return projectile;
}

float LaneShooter::LingerSeconds() const {
    return Data().projectileBounceOneMoreEnemy ? kRicochetLingerSeconds : 0;
}

}  // namespace game
