/*
 * Works out closest points, gaps and ray distances from a centre, half extents and a radius. A
 * circle has no extents and a box no radius, so the radius alone picks the ray test.
 */
#include "engine/physics/shape.h"

namespace engine {

Vec2 Shape::ClosestPoint(Vec2 point) const {
    return base::MoveTowards(glm::clamp(point, _center - _half, _center + _half), point, _radius);
}

float Shape::GapTo(const Shape& other) const {
    const Vec2 apart = glm::abs(_center - other._center) - (_half + other._half);
    const float outside = glm::length(glm::max(apart, 0.0f));
    // When both axes overlap, the one nearest to parting gives the depth: boxes with half extents
    // of 1, set 1.5 apart in x, have `apart` (-0.5, -2) and a gap of -0.5.
    const float inside = std::min(std::max(apart.x, apart.y), 0.0f);
    return outside + inside - (_radius + other._radius);
}

std::optional<float> Shape::RayDistance(Vec2 origin, Vec2 direction) const {
    if (GapTo(Point(origin)) <= 0) return std::nullopt;
    return _radius > 0 ? RayDistanceToCircle(origin, direction) : RayDistanceToBox(origin, direction);
}

// The ray is inside the box where it is between both pairs of sides at once.
std::optional<float> Shape::RayDistanceToBox(Vec2 origin, Vec2 direction) const {
    const Vec2 toCenter = _center - origin;
    // Starting at 0 makes a box behind the origin miss, since it is left at a negative distance.
    float enters = 0;
    float leaves = std::numeric_limits<float>::infinity();
    for (const int axis : {0, 1}) {
        if (direction[axis] == 0) {
            if (std::abs(toCenter[axis]) > _half[axis]) return std::nullopt;
            continue;
        }
        // With the centre 5 ahead and a half extent of 1, the ray is between these sides from 4 to
        // 6.
        const float middle = toCenter[axis] / direction[axis];
        const float reach = _half[axis] / std::abs(direction[axis]);
        enters = std::max(enters, middle - reach);
        leaves = std::min(leaves, middle + reach);
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

std::optional<float> Shape::RayDistanceToCircle(Vec2 origin, Vec2 direction) const {
    const Vec2 toCenter = _center - origin;
    const float along = glm::dot(toCenter, direction);
    // Pythagoras: for a centre at (5, 3) from the origin, radius 5 and a ray along x, this is 25 -
    // (34 - 25) = 16, so the hit is at 5 - 4 = 1.
    const float halfChordSquared = _radius * _radius - (glm::dot(toCenter, toCenter) - along * along);
    if (along < 0 || halfChordSquared < 0) return std::nullopt;
    return along - std::sqrt(halfChordSquared);
}

}  // namespace engine
