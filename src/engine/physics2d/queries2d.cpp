/*
 * Answers overlap, point and ray questions by first calling Flush, so that whatever was switched
 * on since the last step is found as well. Circle and box questions share one path: Box2D gathers
 * candidates by bounding box, an exact shape test sifts them, and sorting by serial puts them in
 * order. The point question walks the collider list instead, and the ray question keeps the
 * nearest hit.
 */
#include "engine/physics2d/queries2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/world2d.h"

namespace engine {
namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Every simulated collider in the mask whose shape overlaps the given one, in the order they were attached.
std::vector<Collider2D*> Overlapping(const b2Shape& shape, const b2Transform& where, LayerMask mask, bool firstOnly) {
    std::vector<Collider2D*> found;
    physics2d::Flush();
    if (!physics2d::HasWorld()) return found;
    b2AABB box;
    shape.ComputeAABB(&box, where, 0);
    struct Query final : b2QueryCallback {
        const b2Shape* shape;
        b2Transform where;
        LayerMask mask;
        std::vector<Collider2D*>* found;
        bool ReportFixture(b2Fixture* fixture) override {
            Collider2D* collider = ColliderOf(fixture);
            if (!mask.Has(collider->Layer())) return true;
            // Bounding boxes can overlap where shapes do not, as at the corner of a circle's box,
            // so each candidate in the mask is tested exactly.
            if (b2TestOverlap(shape, 0, fixture->GetShape(), 0, where, fixture->GetBody()->GetTransform())) {
                found->push_back(collider);
            }
            return true;
        }
    } query;
    query.shape = &shape;
    query.where = where;
    query.mask = mask;
    query.found = &found;
    physics2d::World().QueryAABB(&query, box);

    // Box2D reports fixtures in its tree's order, so even a question for the first one has to
    // gather them all and sort before cutting.
    std::ranges::sort(found, {}, &Collider2D::Serial);
    if (firstOnly && found.size() > 1) found.resize(1);
    return found;
}

b2Transform At(Vec2 center, float degrees) {
    return b2Transform({center.x, center.y}, b2Rot(degrees * base::kDegToRad));
}

std::vector<Collider2D*> Circle(Vec2 center, float radius, LayerMask mask, bool firstOnly) {
    b2CircleShape shape;
    shape.m_radius = radius;
    return Overlapping(shape, At(center, 0), mask, firstOnly);
}

std::vector<Collider2D*> Box(Vec2 center, Vec2 size, float degrees, LayerMask mask, bool firstOnly) {
    b2PolygonShape shape;
    // SetAsBox takes half sizes: {2, 0} becomes 1 by b2_linearSlop, as a side of zero would leave
    // no proper polygon.
    shape.SetAsBox(std::max(size.x / 2, b2_linearSlop), std::max(size.y / 2, b2_linearSlop));
    return Overlapping(shape, At(center, degrees), mask, firstOnly);
}

Collider2D* First(const std::vector<Collider2D*>& found) {
    return found.empty() ? nullptr : found.front();
}

}  // namespace

Collider2D* OverlapCircle2D(Vec2 center, float radius, LayerMask mask) {
    return First(Circle(center, radius, mask, true));
}

std::vector<Collider2D*> OverlapCircleAll2D(Vec2 center, float radius, LayerMask mask) {
    return Circle(center, radius, mask, false);
}

Collider2D* OverlapBox2D(Vec2 center, Vec2 size, float degrees, LayerMask mask) {
    return First(Box(center, size, degrees, mask, true));
}

std::vector<Collider2D*> OverlapBoxAll2D(Vec2 center, Vec2 size, float degrees, LayerMask mask) {
    return Box(center, size, degrees, mask, false);
}

Collider2D* OverlapPoint2D(Vec2 point, LayerMask mask) {
    physics2d::Flush();
    // This list is in order of attaching, so the first match is the one with the lowest serial and
    // nothing needs sorting.
    for (Collider2D* collider : physics2d::Colliders()) {
        if (mask.Has(collider->Layer()) && collider->Fixture()->TestPoint({point.x, point.y})) return collider;
    }
    return nullptr;
}

std::optional<RayHit2D> Raycast2D(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    physics2d::Flush();
    // A direction of length zero cannot be normalised.
    if (!physics2d::HasWorld() || distance <= 0 || glm::length(direction) == 0) return std::nullopt;
    const Vec2 unit = glm::normalize(direction);
    const b2Vec2 from{origin.x, origin.y};
    // The direction's own length does not count: from {1, 5} along {0, -2} with distance 3 the ray
    // ends at {1, 2}.
    const b2Vec2 to{origin.x + unit.x * distance, origin.y + unit.y * distance};
    struct Cast final : b2RayCastCallback {
        LayerMask mask;
        b2Vec2 from;
        std::optional<RayHit2D> hit;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D* collider = ColliderOf(fixture);
            // Returning -1 makes Box2D pass over this fixture and leave the ray at its present
            // length.
            if (!mask.Has(collider->Layer()) || fixture->TestPoint(from)) return -1;
            hit = RayHit2D{collider, {point.x, point.y}, {normal.x, normal.y}, 0};
            return fraction;  // the nearest so far; Box2D then only looks nearer
        }
    } cast;
    cast.mask = mask;
    cast.from = from;
    physics2d::World().RayCast(&cast, from, to);
    if (cast.hit) cast.hit->distance = glm::length(cast.hit->point - origin);
    return cast.hit;
}

}  // namespace engine
