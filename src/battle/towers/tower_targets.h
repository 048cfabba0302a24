// How towers and their shots find and remember what they hit. Nests are never among the pests found here: only the
// nest eaters have any business with them.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/layers.h"
#include "engine/types.h"

namespace engine {
class Collider;
}

namespace game {

class BossAdapter;
class BrekEnemyController;
class BrekTower;
class CharacterEffect;

// A pest to be hit later. It is gone once its body is back in the pool, even if that body walks again as another.
class KnownEnemy {
public:
    KnownEnemy() = default;
    KnownEnemy(BrekEnemyController* enemy);

    BrekEnemyController* Get() const;
    BrekEnemyController* operator->() const { return &**this; }
    BrekEnemyController& operator*() const;  // throws when it is gone
    explicit operator bool() const { return Get() != nullptr; }

private:
    Ref<BrekEnemyController> _enemy;
    int _spawnGeneration = 0;
};

// Something that a tower has seen in its range. A pest's is gone with the pest.
class KnownCollider {
public:
    KnownCollider(engine::Collider* collider);

    engine::Collider* Get() const;

private:
    Ref<engine::Collider> _collider;
    KnownEnemy _pest;
    bool _isPest = false;
};
using ColliderRefs = std::vector<KnownCollider>;

// A pest or something on a boss's side, for the attacks that treat the two alike. Hits on one that has gone are lost.
class Victim {
public:
    Victim() = default;
    Victim(BrekEnemyController* pest) : _pest(pest) {}
    Victim(BossAdapter* boss);

    BrekEnemyController* Pest() const { return _pest.Get(); }
    BossAdapter* Boss() const;
    explicit operator bool() const { return Pest() || Boss(); }
    bool IsDead() const;    // it is still there, with no health left
    Vec2 Position() const;  // throws when it is gone

    float DamageFrom(const BrekTower& tower) const;
    float UltimateDamageFrom(const BrekTower& tower) const;

    void TakeDamage(float damage) const;  // plain: a boss's weakness does not add to it
    void TakeMeleeHit(float damage, bool isCritical = false) const;
    void TakeRangedHit(float damage) const;
    void TakeEffect(std::shared_ptr<CharacterEffect> effect) const;

private:
    KnownEnemy _pest;
    Ref<BossAdapter> _boss;
};

using Victims = std::vector<Victim>;

engine::LayerMask EnemyLayer();
engine::LayerMask BossLayer();
engine::LayerMask EnemyAndBossLayers();

bool IsNest(const BrekEnemyController& enemy);

// What a collider belongs to, or null. They accept null.
BrekEnemyController* PestOf(const engine::Collider* collider);
BossAdapter* BossOf(const engine::Collider* collider);

ColliderRefs Remember(std::span<engine::Collider* const> colliders);

std::vector<BrekEnemyController*> PestsInBox(Vec2 center, Vec2 halfExtents);
// The square of a burst around something that stands at `position`; bodies sit a little below their nodes.
std::vector<BrekEnemyController*> PestsAround(Vec2 position, float halfSide = 0.5f);
std::vector<BrekEnemyController*> AllPests();  // in the spawner's order

Victims VictimsOf(const ColliderRefs& colliders);
Victims VictimsAround(Vec2 position, float halfSide = 0.5f);  // in the square of PestsAround
Victims VictimsInCircle(Vec2 center, float radius);

}  // namespace game
