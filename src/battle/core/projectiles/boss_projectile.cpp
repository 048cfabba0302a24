/*
 * Carries out a boss's plain attack from its data. AttackTower either strikes the given tower at
 * once or throws a projectile, which then flies by itself, hurts a tower through its own trigger
 * and removes itself. The controller's _projectile is both the thrown node and the sign that a
 * throw is still under way.
 */
#include "battle/core/projectiles/boss_projectile.h"

#include "battle/core/pool.h"
#include "battle/towers/tower_controller.h"
#include "core/units/boss.h"
#include "engine/physics/body.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"

namespace game {
namespace {

constexpr float kOffMapX = -5;  // well past the predator plants

void ShowEffect(std::string_view effect, Vec2 position) {
    // With no pool the effect is dropped, but the damage around it still goes through.
    if (BrekPool* pool = BrekPool::Instance()) pool->SpawnVFX(effect, position);
}

}  // namespace

REGISTER_COMPONENT(BrekBossProjectileController);
REGISTER_COMPONENT(BrekBossProjectileItem);

// A blow needs `tower` and a throw needs `init`; when the needed one is null, or no boss data is
// set, nothing happens.
void BrekBossProjectileController::AttackTower(int damage, Node* init, Node* tower) {
    if (!_dataForCalculator) return;
    if (_dataForCalculator->attributes.attackType == BossAttributes::AttackTypes::Melee) {
        if (tower) Strike(damage, *tower);
    } else if (init && !_projectile) {
        Throw(damage, init->Position());
    }
}

void BrekBossProjectileController::Strike(int damage, Node& tower) const {
    ShowEffect(_dataForCalculator->hitEffect, tower.Position());
    if (auto* unit = tower.Get<BrekTowerController>()) unit->TakeDamageFromEnemy(damage);
}

void BrekBossProjectileController::Throw(int damage, Vec2 from) {
    _projectile = engine::Instantiate(_dataForCalculator->projectile);
    _projectile->SetPosition(from);
    _projectile->SetActive(true);
    const Ref item = _projectile->Get<BrekBossProjectileItem>();
    item->SetDamage(damage);
    item->SetExplosion(_dataForCalculator->hitEffect);
    item->AddForce(_force);
}

void BrekBossProjectileItem::AddForce(float force) {
    // Pests come from the right, so a positive force pushes left: 5 gives an impulse of -5 along
    // x.
    Ref(Get<engine::Body>())->AddImpulse({-force, 0});
}

// A miss must go too, or its boss would never throw again.
void BrekBossProjectileItem::Update() {
    if (GetNode()->Position().x < kOffMapX) GetNode()->Destroy();
}

void BrekBossProjectileItem::OnTriggerEnter(engine::Collider& other) {
    auto* tower = other.Get<BrekTowerController>();
    // The node may still get contacts after Destroy in the same frame; this check keeps a second
    // tower from being hurt.
    if (!tower || _explosion.empty() || GetNode()->IsBeingDestroyed()) return;
    GetNode()->Destroy();
    ShowEffect(_explosion, other.GetNode()->Position());
    tower->TakeDamageFromEnemy(_damage, true);
}

}  // namespace game
