/*
 * Shared geometry and timing for the sensors: body size, reach, the lane query and the attack
 * countdown. SetReach must come before Look, which uses the half length it stores.
 */
#include "battle/core/sensors/lane_sensor.h"

#include "engine/physics/queries.h"

namespace game {
namespace {

// World units, for a unit that faces right. The body stays clear of the boxes that look down the next lanes.
constexpr Vec2 kBodySize{0.5f, 0.95f};
constexpr Vec2 kBodyCenter{0.2f, -0.1625f};
constexpr float kBoxHalfHeight = 0.1f;
constexpr float kLongReachExtra = 0.75f;

}  // namespace

void LaneSensor::ShapeBody(float facing) {
    if (!_body) _body = Get<engine::BoxCollider>();
    if (!_body) _body = GetNode()->Add<engine::BoxCollider>();
    const Vec2 scale = GetNode()->Scale();
    // A flat node would mean dividing by zero; the body keeps its former shape.
    if (scale.x == 0 || scale.y == 0) return;
    // Undoes the node's scale, so the size in the world stays fixed: at scale 0.5 the local size
    // is 1 by 1.9.
    _body->size = kBodySize / glm::abs(scale);
    _body->center = kBodyCenter * Vec2(facing, 1) / scale;
}

void LaneSensor::SwitchBody(bool on) {
    if (_body) _body->SetEnabled(on);
}

void LaneSensor::SetReach(float range, bool isClose) {
    // Range 1 gives a close fighter 0.75; range 3 gives a shooter 3.75.
    const float length = range + (isClose ? -kInset : kLongReachExtra);
    _halfLength = length / 2;
    _offset = (_amplitude + length) / 2;
}

void LaneSensor::Look(float centerX, Colliders& hits, int most) const {
    const Vec2 center(centerX, GetNode()->Position().y);
    engine::Overlap(engine::Shape::Box(center, {_halfLength, kBoxHalfHeight}), _layerMask, hits, most);
}

void LaneSensor::Pace(float deltaTime, bool isStunned, float fullInterval) {
    _attackInterval = isStunned ? fullInterval : _attackInterval - deltaTime;
}

}  // namespace game
