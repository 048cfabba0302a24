/*
 * Answers what is at a place or along a ray by walking the active colliders, with no index to keep
 * up to date. World shapes are worked out at each call, so a node that has just moved is found
 * where it is now. The box, circle and point queries go through Overlap, and Raycast takes the
 * front of what RaycastAll has sorted.
 */
#include "engine/physics/queries.h"

namespace engine {
namespace {

std::vector<Collider*> Overlapping(const Shape& shape, LayerMask layers) {
    std::vector<Collider*> hits;
    Overlap(shape, layers, hits);
    return hits;
}

}  // namespace

int Overlap(const Shape& shape, LayerMask layers, std::vector<Collider*>& hits, int most) {
    hits.clear();
    for (Collider* collider : ActiveColliders()) {
        // Tested before anything is added, so a `most` of 0 gives an empty list.
        if (std::ssize(hits) >= most) break;
        if (layers.Has(collider->GetNode()->Layer()) && shape.GapTo(collider->WorldShape()) <= 0) {
            hits.push_back(collider);
        }
    }
    return static_cast<int>(hits.size());
}

std::vector<Collider*> OverlapBox(Vec2 center, Vec2 halfExtents, LayerMask layers) {
    return Overlapping(Shape::Box(center, halfExtents), layers);
}

std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    return Overlapping(Shape::Circle(center, radius), layers);
}

Collider* OverlapPoint(Vec2 point, LayerMask layers) {
    const std::vector<Collider*> hits = Overlapping(Shape::Point(point), layers);
    // On a tie min_element keeps the earlier one, which was switched on first.
    const auto nearest = std::min_element(hits.begin(), hits.end(), [point](const Collider* a, const Collider* b) {
        return glm::distance(a->Bounds().Center(), point) < glm::distance(b->Bounds().Center(), point);
    });
    return nearest == hits.end() ? nullptr : *nearest;
}

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers) {
    // The list is in serial order, not by distance, so the nearest is known only after all are
    // tested.
    const std::vector<RayHit> hits = RaycastAll(origin, direction, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layers) {
    std::vector<RayHit> hits;
    // RayDistance needs length 1; with it, distances are in world units however long `direction`
    // was.
    const Vec2 heading = base::Normalized(direction);
    for (Collider* collider : ActiveColliders()) {
        if (!layers.Has(collider->GetNode()->Layer())) continue;
        const std::optional<float> distance = collider->WorldShape().RayDistance(origin, heading);
        if (distance && *distance <= maxDistance) hits.push_back({collider, origin + heading * *distance, *distance});
    }
    // Stable, so hits at equal distance stay in the order they were switched on.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine
