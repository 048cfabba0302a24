// Questions about the rigid bodies' colliders (collider2d.h), answered from where they stood after the last fixed
// step. Triggers are found too. A mask lists the layers to look at.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/layers.h"
#include "engine/types.h"

namespace engine {

class Collider2D;

// The first, by the order in which colliders were attached; the "All" forms give them in that order.
Collider2D* OverlapCircle2D(Vec2 center, float radius, LayerMask mask = LayerMask::All());
std::vector<Collider2D*> OverlapCircleAll2D(Vec2 center, float radius, LayerMask mask = LayerMask::All());
Collider2D* OverlapBox2D(Vec2 center, Vec2 size, float degrees, LayerMask mask = LayerMask::All());
std::vector<Collider2D*> OverlapBoxAll2D(Vec2 center, Vec2 size, float degrees, LayerMask mask = LayerMask::All());
// The collider under a point, such as a touch.
Collider2D* OverlapPoint2D(Vec2 point, LayerMask mask = LayerMask::All());

struct RayHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;
};

// The nearest collider that the ray meets within the distance; a collider that the ray starts inside is not met.
std::optional<RayHit2D> Raycast2D(Vec2 origin, Vec2 direction, float distance, LayerMask mask = LayerMask::All());
// Straight down, as a creature looks for the ground beneath it.
inline std::optional<RayHit2D> RaycastDown2D(Vec2 origin, float distance, LayerMask mask = LayerMask::All()) {
    return Raycast2D(origin, {0, -1}, distance, mask);
}

}  // namespace engine
