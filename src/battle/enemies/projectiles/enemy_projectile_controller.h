// A pest's pooled shot. It flies down its lane, and the first tower that it touches takes the damage and whatever the
// firer's kind adds to it; three kinds bounce once on to a tower nearby. Each kind's template names its hit effect.
#pragma once

#include <string>

#include "battle/enemies/logic/enemy_kinds.h"
#include "core/units/logic/attack_passives.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace game {

class BrekDynamicAnimation;
class BrekEnemyController;
class BrekTowerController;

class BrekEnemyProjectileController : public engine::Component, public engine::TriggerListener {
public:
    FIELDS(_attackAnimation, _hitEffect, _hitEffectScale, _projectileVFX);

    // ---- Firing, in this order ----
    void SetFirer(BrekEnemyController* firer);
    void SetDamage(float damage, bool isCritical);
    void SetForce(float force);  // cells a second
    void ShootTargetTower();

    void TrySpawnHitEffectVFX(const Node& tower) const;
    void ReflectDamageToMeleeAttacker(const BrekTowerController& tower);  // to the pest that the shot is a child of
    static void ApplyProjectileTowerDebuff(BrekTowerController& tower, EnemyKind enemyType, std::string_view enemyCode);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnDisable() override;

private:
    // What it remembers of its firer, whose body may be another pest by the time it lands.
    struct Flight {
        int firerGeneration = -1;
        BrekPendingAttackPassive onHit;  // both are armed only when the firer is a shooter
        BrekPendingProjectilePassive extras;

        EnemyKind Kind() const { return static_cast<EnemyKind>(extras.EnemyTypeOrdinal); }
    };

    bool IsFirerTheSameSpawn() const;
    bool IsFirerAlive() const;
    void PlayHitSound() const;
    void Hit(BrekTowerController& tower);
    void HealFirer(const BrekTowerController& tower);
    void BounceToNearTower(Vec2 from);

    Ref<BrekDynamicAnimation> _attackAnimation;
    std::string _hitEffect;  // template
    float _hitEffectScale = 0.5f;
    Ref<Node> _projectileVFX;  // shown just after the launch

    Ref<BrekEnemyController> _firer;
    Flight _flight;
    float _force = 0;
    float _damage = 0;
    bool _isCritical = false;
    bool _isBounced = false;
};

}  // namespace game
