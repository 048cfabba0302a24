// A tower's pooled shot. It flies until it leaves the screen or its range; when it meets a pest or a boss it applies
// the tower's on-hit skills, deals its damage, and then ricochets, flies on or retires to the pool.
//
//     auto* shot = SpawnTowerShot(Tower(), TowerProjectile::MantisProjectile, muzzle, 0.2f, {.damage = 20, .force =
//     20}); if (shot) shot->ShootTargetEnemy();
//
// Its calls, routines and tweens end when it retires.
#pragma once

#include <memory>
#include <string>

#include "battle/core/prefab_name.h"
#include "battle/towers/tower_targets.h"
#include "battle/towers/tower_vfx.h"
#include "core/constants.h"
#include "engine/physics/collider.h"
#include "ui/animation/dynamic_animation.h"

namespace engine {
class Body;
}

namespace game {

class BrekTower;
class BrekTowerController;

struct TowerShot {
    float damage = 0;  // after the critical roll
    float force = 0;   // cells a second
    float stunTime = 0;
    bool isDestroy = false;  // it retires after a hit...
    float timeDelay = 0;     // ...by this many seconds
    bool isCritical = false;
    bool piercing = false;
    bool destroyBulletWithDistance = false;  // it retires beyond the tower's range
    float damageIncrease = 0;                // when not 0, it stands for the tower's attack in the damage formulas
};

class BrekTowerProjectileController : public engine::Component, public engine::TriggerListener {
public:
    using Clip = BrekConstant::AnimationState;

    FIELDS(_attackAnimation, _objectBullet, _objectUltimate, _explosionPrefab, _hitEffect, _hitEffectScale,
           _hitEffectOffset, layerForNormalAttack, layerForUltimate);

    TowerShot shot;
    bool isUltimate = false;
    int layerForNormalAttack = 14;  // sorting orders
    int layerForUltimate = 250;

    // Before every launch. The tower's data is read at each hit, so a skill rolled during the flight counts.
    void SetData(BrekTowerController& tower, const TowerShot& launched);
    void SetLayerOrderNormal();
    void SetLayerOrderUltimate();
    void ShowUltimateLook(bool ultimate = true);  // it goes back to normal when it retires

    // ---- Launches ----
    virtual void ShootTargetEnemy(Vec2 direction = {1, 0});
    virtual void ShootUltimateTargetEnemy();                          // flies down the lane
    virtual void ShootUltimateTargetEnemy(engine::Collider* target);  // strikes one target, at its clip's event
    virtual void ShootUltimateRandom();                               // likewise, at nothing
    void DoJumpProjectile(Vec2 target);                               // the ricochet

    // ---- Hits ----
    void HitEnemyAndTakeDamage(engine::Collider& other);
    void UltimateHitEnemyAndTakeDamage(engine::Collider* other);
    void HitRandom();
    void CheckAndPlayHitEffect(Vec2 position);
    void Retire();

    void OnCreate() override;
    void Start() final { OnStart(); }
    void Update() final;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    virtual void OnStart() {}
    virtual void PlayHitEffect(Vec2 position);  // the template's hit effect
    virtual void CheckSteal(BrekEnemyController& enemy);
    virtual void CheckAllPassiveSkillTreeAbilityToBoss(BossAdapter& boss);
    virtual void CheckPassiveUltimateToBoss(BossAdapter& boss);

    // ---- What a kind's shot does in its own way ----
    virtual bool Bursts() const { return false; }                 // its hits are area hits around what it meets
    virtual bool UltimateHitsOnContact() const { return false; }  // an ultimate shot strikes what it flies into
    virtual float SlowOfEveryHit() const;                         // the share of speed that each hit takes; the skill's
    virtual void OnHit(BrekEnemyController& /*enemy*/) {}         // after the tower's on-hit skills
    virtual void OnUltimateHit(BrekEnemyController& /*enemy*/) {}  // after the stun of an ultimate hit
    // The damage of a plain hit, with its kind's passives: a burst for a shot that `Bursts`, else on its target alone.
    virtual void CheckAllPassiveAbility(BrekEnemyController& enemy);
    virtual void CheckAllPassiveAbility(BossAdapter& boss);

    // The damage formulas of a hit.
    float EnemyDamage(BrekEnemyController& enemy) const;
    float WithReflect(float damage) const;  // against a melee attacker
    float WithPendingCritical(float damage) const;
    float AfterBounce(float damage) const;

    BrekTower& Data() const { return *_data; }
    BrekTowerController* Tower() const;  // null once the tower that fired has gone back to the pool
    Vec2 Position() const { return GetNode()->Position(); }
    void PlayClip(Clip clip, bool loop);
    void Fly(Vec2 velocity);
    void SetColliderEnabled(bool enabled);
    // An ultimate's arc, during which it touches nothing.
    void Lob(Vec2 landing, Action onLanded);
    // The ultimate hit on this target, to be made later; it is skipped if the target has gone by then.
    Action AimedUltimateHit(engine::Collider* target);
    float RandomLandingX(float nearest) const;  // between that and the map's edge
    // Where an ultimate shot comes down: on its target, or without one somewhere at the far end of its lane.
    Vec2 LandingOn(const engine::Collider* target) const;
    void Blast(float radius);  // the ultimate's damage on all around it; then it retires
    void RetireAfter(float seconds);

    Ref<BrekDynamicAnimation> _attackAnimation;  // a shot may do without
    Ref<Node> _objectBullet;
    Ref<Node> _objectUltimate;
    Ref<engine::BoxCollider> _collider;

private:
    void StrikeAtEvent(Action strike);
    void HitEnemy(BrekEnemyController& enemy);
    void HitBoss(BossAdapter& boss, engine::Collider& collider);
    void DamageArea(Vec2 center);
    void Ricochet(Vec2 from);
    void StealHealth(int amount);
    void SpawnExplosion(Vec2 position);
    void RetireAfterHit();
    void SetSortingOrder(int order);
    float BossDamage(BossAdapter& boss) const;

    std::string _explosionPrefab;  // on bosses and on ultimate hits
    std::string _hitEffect;
    float _hitEffectScale = 0.5f;
    Vec2 _hitEffectOffset{};

    Ref<engine::Body> _body;
    Vec2 _colliderSize{};  // as the template has it
    std::shared_ptr<BrekTower> _data;
    Ref<BrekTowerController> _tower;
    int _towerGeneration = 0;
    Vec2 _towerPosition{};
    float _reflectDamageMeleeAttacker = 0;
    int _countTriggerEnter = 0;
    bool _bounced = false;
    EffectGate _hitEffectGate{0.1f};
    EffectGate _explosionGate{0.1f};
};

// A shot from the pool with its data set, yet to be launched. Null when the pool has no such template.
BrekTowerProjectileController* SpawnTowerShot(BrekTowerController& tower, TowerProjectile name, Vec2 position,
                                              float scale, const TowerShot& shot);

}  // namespace game
