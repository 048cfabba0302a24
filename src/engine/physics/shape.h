// A point, an upright box or a circle in the world. All three are a box grown by a radius, so one test serves every
// pair.
#pragma once

#include <optional>

#include "engine/types.h"

namespace engine {

class Shape {
public:
    static Shape Point(Vec2 point) { return {point, Vec2(0), 0}; }
    static Shape Box(Vec2 center, Vec2 halfExtents) { return {center, glm::abs(halfExtents), 0}; }
    static Shape Circle(Vec2 center, float radius) { return {center, Vec2(0), std::abs(radius)}; }

    Rect Bounds() const { return {_center - _half - _radius, _center + _half + _radius}; }
    Vec2 ClosestPoint(Vec2 point) const;  // the point itself when it is inside

    // The distance between the two: 0 when they just touch, negative when they overlap.
    float GapTo(const Shape& other) const;

    // How far along a ray that starts outside the shape it first meets it. `direction` has length 1.
    std::optional<float> RayDistance(Vec2 origin, Vec2 direction) const;

private:
    Shape(Vec2 center, Vec2 half, float radius) : _center(center), _half(half), _radius(radius) {}

    std::optional<float> RayDistanceToBox(Vec2 origin, Vec2 direction) const;
    std::optional<float> RayDistanceToCircle(Vec2 origin, Vec2 direction) const;

    Vec2 _center;
    Vec2 _half;
    float _radius;
};

}  // namespace engine
