/*
 * Carries a shooting tower's attack from the order to the launched shot, and finds targets for
 * ultimates. Attacks on pests and on bosses both run the base class's step and then the kind's own
 * DoAttack, which is given the damage but not the target. From there Fire rolls the critical hit,
 * FireRolled writes the result into the shot, and Load takes a projectile from the pool.
 */
#include "battle/towers/kinds/lane_shooter.h"

#include "battle/bosses/boss_adapter.h"
#include "battle/core/sensors/tower_overlap_box.h"
#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/towers/tower_controller.h"
#include "engine/scene/scenes.h"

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

void LaneShooter::Fire(const Muzzle& muzzle, const TowerShot& shot) {
    FireRolled(muzzle, GetDamageWithCriticalHitChance(shot.damage), shot);
}

// The shot is taken by value because its damage and critical flag are overwritten here; the
// caller's own copy stays as it was.
void LaneShooter::FireRolled(const Muzzle& muzzle, RolledDamage rolled, TowerShot shot) {
    shot.damage = rolled.damage;
    shot.isCritical = rolled.isCritical;
    if (BrekTowerProjectileController* projectile = Load(muzzle, shot)) projectile->ShootTargetEnemy();
}

void LaneShooter::FireOnceOrTwice(const Muzzle& muzzle, const TowerShot& shot, float secondShotDelay) {
    Fire(muzzle, shot);
    // The muzzle and shot are copied into the delayed call, as the caller's may be temporaries.
    // The second shot goes through Fire again and so gets its own critical roll.
    if (Data().addMoreProjectileOnAttack) After(secondShotDelay, [=, this] { Fire(muzzle, shot); });
}

void LaneShooter::ShowHasteIcon() {
    if (!Data().increaseAttackSpeedOnEveryHitOnTheSameEnemy) return;
    Tower().BuffIcons()->AddIndependenceBuffIcon(EffectType::IncreaseAttackSpeed, static_cast<int>(GetNode()->Id()),
                                                 false, true);
}

engine::Collider* LaneShooter::AimUltimate() {
    enemiesAffectedByUltimate = Remember(Tower().Sensor().OverlapCollisionsHotUpdate());
    engine::Collider* target = Tower().CheckTheNearestEnemy(enemiesAffectedByUltimate);
    // Just the nearest target is measured against the edge. If that one is too far, so are the
    // others, and there is nothing to aim at.
    return target && glm::distance(target->GetNode()->Position(), Position()) <= DistanceToMapEdge() ? target : nullptr;
}

Victims LaneShooter::VictimsAsFarAsTheEdge() const {
    Victims victims;
    for (BrekEnemyController* pest : AllPests()) victims.emplace_back(pest);
    for (BossAdapter* boss : engine::FindComponents<BossAdapter>()) victims.emplace_back(boss);
    std::erase_if(victims, [this](const Victim& victim) {
        // The empty check must come first, since a victim that is gone has no position to measure.
        return !victim || glm::distance(victim.Position(), Position()) > DistanceToMapEdge();
    });
    return victims;
}

float LaneShooter::LingerSeconds() const {
    return Data().projectileBounceOneMoreEnemy ? kRicochetLingerSeconds : 0;
}

}  // namespace game
