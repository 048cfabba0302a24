/*
 * Start copies the positions of the first four points, and Update steers towards one copy at a
 * time, so moving those points later does not bend the circuit. The other motions are driven by
 * calls from outside and set the same node's position.
 */
#include "ui/motion/moving_object.h"

#include "engine/scene/register.h"

namespace game {
namespace {

constexpr std::size_t kCorners = 4;
constexpr float kUnitsPerSecond = 5;  // at speed 1
constexpr float kCloseEnough = 0.1f;
constexpr float kLocateRadius = 2;

Vec2 OnUnitCircle(double radians) {
    return Vec2(std::cos(radians), std::sin(radians));
}

}  // namespace

REGISTER_COMPONENT(MovingObject);

void MovingObject::Start() {
    if (points.size() < kCorners) {
        // Disabled before the throw, so that Update does not index the empty list of corners.
        SetEnabled(false);
        throw std::invalid_argument("a MovingObject needs four points");
    }
    for (std::size_t index = 0; index < kCorners; ++index) _corners.push_back(points[index]->Position());
    GetNode()->SetPosition(_corners.front());
}

void MovingObject::Update() {
    // MoveInWayPoint shares this index but wraps it at the number of points, so it can exceed 3
    // here: with six points, index 5 becomes corner 1.
    const Vec2 corner = _corners[_currentPoint % kCorners];
    GetNode()->SetPosition(
        base::MoveTowards(GetNode()->Position(), corner, speed * engine::DeltaTime() * kUnitsPerSecond));
    if (glm::distance(GetNode()->Position(), corner) < kCloseEnough) _currentPoint = (_currentPoint + 1) % kCorners;
}

void MovingObject::MoveInWayPoint() {
    const Vec2 waypoint = points.at(_currentPoint)->Position();
    GetNode()->SetPosition(base::Lerp(waypoint, radius * OnUnitCircle(engine::GameTime() * speed), speed));
    if (glm::distance(GetNode()->Position(), waypoint) < kCloseEnough)
        _currentPoint = (_currentPoint + 1) % points.size();
}

void MovingObject::TestMoveCircle() {
    _timer += engine::DeltaTime();
    GetNode()->SetPosition(OnUnitCircle(_timer));
}

void MovingObject::LocateCircle() {
    // One turn takes a second at time scale 1. Swapping x and y below makes it start at the top,
    // (0, 2), and run clockwise.
    const Vec2 point = OnUnitCircle(engine::GameTime() * engine::TimeScale() * 2 * base::kPi);
    GetNode()->SetPosition(kLocateRadius * Vec2(point.y, point.x));
}

}  // namespace game
