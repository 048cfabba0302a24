/*
 * Fires a projectile at each blow in place of striking the tower. Swing takes a shot from the
 * pool, gives it its firer, damage and force, and launches it last, once all of these are set. It
 * does not ask whether the target is still there, so a shot leaves even when that tower has gone.
 */
#include "battle/enemies/attacks/shots.h"

#include "battle/core/pool.h"
#include "battle/enemies/attacks/critical_hit.h"
#include "battle/enemies/projectiles/enemy_projectile_controller.h"

namespace game {
namespace {

struct Muzzle {
    Vec2 offset{};
    float shotScale = 0.5f;
};

// The offset is added to the pest's position. Kinds without a case fire from that position itself,
// at a scale of 0.5.
Muzzle MuzzleOf(EnemyKind kind) {
    switch (kind) {
        case EnemyKind::AssassinCaterpillar: return {.shotScale = 0.3f};
        case EnemyKind::FiveSpottedHawkMoth: return {.offset = {-0.5f, 0}};
        case EnemyKind::BroadBodiedLeafBeetles: return {.offset = {0, 0.35f}};
        default: return {};
    }
}

}  // namespace

void EnemyShot::Swing() {
    BrekPool* pool = BrekPool::Instance();
    if (!pool) return;
    const Muzzle muzzle = MuzzleOf(Unit().Kind());
    BrekEnemyProjectileController* shot =
        pool->SpawnEnemyProjectile(Rules().effect, Unit().Position() + muzzle.offset, 0, muzzle.shotScale);
    if (!shot) return;
    const bool isCritical = RollCritical();
    shot->SetFirer(&Unit());
    // The roll is made once per shot and travels with it: a critical shot of 20 carries 30.
    shot->SetDamage(isCritical ? Damage() * kPestCriticalFactor : Damage(), isCritical);
    shot->SetForce(Rules().shotSpeed);
    shot->ShootTargetTower();
}

bool BrekEnemyHawkmothController::RollCritical() {
    return RollPestCritical();
}

}  // namespace game
