// Asking what is where. Queries see every collider that is switched on, triggers too, at this very moment, and list
// them in the order they were switched on. Just touching counts. The pointers are good until the end of the frame.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

std::vector<Collider*> OverlapBox(Vec2 center, Vec2 halfExtents, LayerMask layers = LayerMask::All());
std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());

// What a finger is on: of the colliders over the point, the one whose middle is nearest. Null when there is none.
Collider* OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());

// For a query made in every tick: refills the caller's list with the first `most` hits and gives their number.
int Overlap(const Shape& shape, LayerMask layers, std::vector<Collider*>& hits,
            int most = std::numeric_limits<int>::max());

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point{};
    float distance = 0;
};

// Rays ignore the colliders that they start in.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers = LayerMask::All());
std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance,
                               LayerMask layers = LayerMask::All());  // nearest first

}  // namespace engine
