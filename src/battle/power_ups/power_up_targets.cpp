/*
 * Looks up once, in the constructor, what stands behind a collider, then sends damage and effects
 * there. A boss comes first: its adapter takes both, even when the collider has interfaces of its
 * own. With nothing to take them, the calls do nothing.
 */
#include "battle/power_ups/power_up_targets.h"

#include "battle/bosses/boss_adapter.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/tower_targets.h"

namespace game {

PowerUpTarget::PowerUpTarget(const engine::Collider& collider)
    : _collider(collider),
      _boss(BossOf(&collider)),
      _damagable(collider.Get<IDamagable>()),
      _effectTarget(collider.Get<IEffectTarget>()) {}

bool PowerUpTarget::IsNest() const {
    const auto* pest = _collider.Get<BrekEnemyController>();
    // The namespace is needed: inside the class, plain IsNest means this method.
    return pest && game::IsNest(*pest);
}

void PowerUpTarget::TakeDamage(float damage) const {
    if (_boss) {
        _boss->TakeDamage(damage);
    } else if (_damagable) {
        _damagable->TakeDamage(damage);
    }
}

void PowerUpTarget::TakeEffect(EffectPtr effect) const {
    if (_boss) {
        _boss->TakeEffect(std::move(effect));
    } else if (_effectTarget) {
        const bool isTower = _collider.Get<BrekTowerController>() != nullptr;
        _effectTarget->TakeEffect(std::move(effect), false, isTower);
    }
}

}  // namespace game
