/*
 * Helpers that attack code calls to hang pooled effects on a node, to find towers through the
 * physics layer, and to put a stun or an armour loss on a tower.
 */
#include "battle/enemies/battlefield.h"

#include "battle/core/pool.h"
#include "battle/towers/tower_controller.h"
#include "engine/physics/queries.h"

namespace game {

Node* AttachEffect(std::string_view name, Node& parent, Vec2 offset, float scale) {
    BrekPool* pool = BrekPool::Instance();
    // Null when there is no pool, so callers must be ready for a missing node.
    return pool ? pool->SpawnAsChild(name, parent.Position() + offset, 0, &parent, scale) : nullptr;
}

std::vector<BrekTowerController*> TowersInBox(Vec2 center, Vec2 halfExtents) {
    std::vector<BrekTowerController*> towers;
    for (const engine::Collider* collider : engine::OverlapBox(center, halfExtents, engine::LayerMask::Of({"Tower"}))) {
        if (auto* tower = collider->Get<BrekTowerController>()) towers.push_back(tower);
    }
    return towers;
}

void StunTower(BrekTowerController& tower, float seconds) {
    // Both calls get the same seconds, so the status entry and the stun are asked for equal
    // lengths.
    tower.TakeEffect(MakeEffect<Stun>(seconds));
    tower.DoStun(seconds);
}

void BreakArmor(BrekTowerController& tower, EnemyTypeAnimationEspecial key) {
    constexpr float kDefenseLost = 10;
    constexpr float kSeconds = 3;
    tower.ReduceArmor(kDefenseLost, kSeconds, key);
}

}  // namespace game
