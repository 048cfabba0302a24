/*
 * Finds pests and bosses by physics query or from the wave manager's list, and remembers them so
 * that a later hit does not land on the wrong one. Bodies are pooled, so a pest is remembered with
 * its spawn generation and checked again at each use. Area searches pass their colliders through
 * Remember and VictimsOf, which sort them into pests and bosses. The resulting Victim then
 * forwards damage and effects to whichever it holds, and does nothing once that has gone.
 */
#include "battle/towers/tower_targets.h"

#include "battle/bosses/boss_adapter.h"
#include "battle/core/damage_formulas.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/wave_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "core/units/enemy.h"
#include "engine/physics/queries.h"

namespace game {

namespace {

constexpr float kBodyDrop = 0.15f;  // from a unit's node to the middle of its body

}  // namespace

// Generation 0 stands in for no pest; the null reference already makes Get() fail.
KnownEnemy::KnownEnemy(BrekEnemyController* enemy)
    : _enemy(enemy), _spawnGeneration(enemy ? enemy->SpawnGeneration() : 0) {}

BrekEnemyController* KnownEnemy::Get() const {
    // An active body is not proof enough: a pest remembered at generation 4 is gone when the same
    // body walks again at generation 5.
    const bool isSameLife = _enemy && _enemy->GetNode()->IsActive() && _enemy->SpawnGeneration() == _spawnGeneration;
    return isSameLife ? _enemy.Get() : nullptr;
}

BrekEnemyController& KnownEnemy::operator*() const {
    // Get() returns a plain pointer, and following a null one would be undefined. Wrapping it in a
    // Ref makes the access throw instead.
    return *Ref<BrekEnemyController>(Get());
}

KnownCollider::KnownCollider(engine::Collider* collider)
    : _collider(collider), _pest(PestOf(collider)), _isPest(_pest.Get() != nullptr) {}

engine::Collider* KnownCollider::Get() const {
    // A pest's collider is given back only during that pest's life; any other depends on its own
    // reference alone.
    return !_isPest || _pest ? _collider.Get() : nullptr;
}

Victim::Victim(BossAdapter* boss) : _boss(boss) {}

BossAdapter* Victim::Boss() const {
    // A boss is held without a generation, so being active is the whole test.
    return _boss && _boss->GetNode()->IsActive() ? _boss.Get() : nullptr;
}

bool Victim::IsDead() const {
    // A pest with no health left counts as dead even before it says so itself. A victim that has
    // gone is not dead but absent, and gives false.
    if (Pest()) return _pest->IsDead() || _pest->Data()->hp <= 0;
    return Boss() && _boss->IsDead();
}

Vec2 Victim::Position() const {
    return _boss ? _boss->GetNode()->Position() : _pest->Position();
}

float Victim::DamageFrom(const BrekTower& tower) const {
    return Pest() ? BrekUtils::GetDamageFromTowerToEnemy(tower, Pest())
                  : BrekUtils::GetDamageFromTowerToBoss(tower, Boss());
}

float Victim::UltimateDamageFrom(const BrekTower& tower) const {
    return Pest() ? BrekUtils::GetUltimateDamageFromTower(tower, Pest())
                  : BrekUtils::GetUltimateDamageFromTowerToBoss(tower, Boss());
}

void Victim::TakeDamage(float damage) const {
    if (Pest()) _pest->TakeDamage(damage);
    if (Boss()) _boss->TakeDamage(damage);
}

void Victim::TakeMeleeHit(float damage, bool isCritical) const {
    // The second argument is what tells a melee hit from a ranged one, which passes true.
    if (Pest()) _pest->TakeDamage(damage, false, isCritical);
    if (Boss()) _boss->TakeDamage(damage, false, isCritical);
}

void Victim::TakeRangedHit(float damage) const {
    if (Pest()) _pest->TakeDamage(damage, true);
    // Ranged hits made through a Victim are never critical on a boss.
    if (Boss()) _boss->TakeDamage(damage, true, false);
}

void Victim::TakeEffect(EffectPtr effect) const {
    if (Pest()) {
        // The effect is moved away, so only one of the two may receive it.
        _pest->TakeEffect(std::move(effect));
    } else if (Boss()) {
        _boss->TakeEffect(std::move(effect));
    }
}

engine::LayerMask EnemyLayer() {
    return engine::LayerMask::Of({"Enemy"});
}

engine::LayerMask BossLayer() {
    return engine::LayerMask::Of({"Boss"});
}

engine::LayerMask EnemyAndBossLayers() {
    return engine::LayerMask::Of({"Enemy", "Boss"});
}

bool IsNest(const BrekEnemyController& enemy) {
    return enemy.IsFireAntHive() || enemy.IsWeaverAntHive() || enemy.IsWaspNestHive() || enemy.IsTermineMount();
}

BrekEnemyController* PestOf(const engine::Collider* collider) {
    auto* enemy = collider ? collider->Get<BrekEnemyController>() : nullptr;
    // Inactive bodies and nests are refused here, so searches that go through this need no filter
    // of their own.
    return enemy && enemy->GetNode()->IsActive() && !IsNest(*enemy) ? enemy : nullptr;
}

BossAdapter* BossOf(const engine::Collider* collider) {
    // Unlike PestOf, this does not ask whether the node is active; Victim::Boss does so at each
    // use.
    return collider ? collider->Get<BossAdapter>() : nullptr;
}

ColliderRefs Remember(std::span<engine::Collider* const> colliders) {
    // Each pointer becomes a KnownCollider, which notes the pest's generation at this moment.
    return {colliders.begin(), colliders.end()};
}

std::vector<BrekEnemyController*> PestsInBox(Vec2 center, Vec2 halfExtents) {
    std::vector<BrekEnemyController*> pests;
    for (const engine::Collider* collider : engine::OverlapBox(center, halfExtents, EnemyLayer())) {
        if (BrekEnemyController* pest = PestOf(collider)) pests.push_back(pest);
    }
    return pests;
}

std::vector<BrekEnemyController*> PestsAround(Vec2 position, float halfSide) {
    // The square is centred on the body, not the node: for a node at y = 2 and a half side of 0.5
    // it spans 1.35 to 2.35.
    return PestsInBox(position - Vec2(0, kBodyDrop), Vec2(halfSide));
}

std::vector<BrekEnemyController*> AllPests() {
    std::vector<BrekEnemyController*> pests;
    // Reads the spawner's list instead of asking physics, so it must repeat the tests for activity
    // and nests.
    for (const auto& enemy : BrekGamePlayManager::Instance()->WaveManager()->EnemiesInstance()) {
        if (enemy && enemy->GetNode()->IsActive() && !IsNest(*enemy)) pests.push_back(enemy.Get());
    }
    return pests;
}

Victims VictimsOf(const ColliderRefs& colliders) {
    Victims victims;
    for (const auto& collider : colliders) {
        // Colliders whose pest has gone since they were remembered come back null, fail both tests
        // and are left out.
        if (BrekEnemyController* pest = PestOf(collider.Get())) {
            victims.emplace_back(pest);
        } else if (BossAdapter* boss = BossOf(collider.Get())) {
            victims.emplace_back(boss);
        }
    }
    return victims;
}

Victims VictimsAround(Vec2 position, float halfSide) {
    return VictimsOf(Remember(engine::OverlapBox(position - Vec2(0, kBodyDrop), Vec2(halfSide), EnemyAndBossLayers())));
}

Victims VictimsInCircle(Vec2 center, float radius) {
    // The centre is used as given, without the body drop of VictimsAround; a caller that wants it
    // lower must lower it, as Blast does.
    return VictimsOf(Remember(engine::OverlapCircle(center, radius, EnemyAndBossLayers())));
}

}  // namespace game
