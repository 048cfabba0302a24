// How towers and their shots find and remember what they hit. Nests are never among the pests found here: only the
// nest eaters have any business with them.
#pragma once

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

using ColliderRefs = std::vector<Ref<engine::Collider>>;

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

}  // namespace game
