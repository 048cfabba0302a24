// Carries its node round a circuit of four corners, in straight lines.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class MovingObject : public engine::Component {
public:
    FIELDS(points, speed, radius);

    std::vector<Ref<Node>> points;  // at least four
    float speed = 1;
    float radius = 2;

    // Other motions, for an owner to call in every frame.
    void MoveInWayPoint();
    void TestMoveCircle();
    void LocateCircle();

    void Start() override;
    void Update() override;

private:
    std::vector<Vec2> _corners;  // where the first four points were at the start
    std::size_t _currentPoint = 0;
    float _timer = 0;
};

}  // namespace game
