// Moves a node of the world by as much as the fingers that it was given move, trailing behind them if it is damped.
#pragma once

#include <vector>

#include "engine/input/finger.h"
#include "engine/scene/component.h"

namespace game {

class BrekDragTranslateWithFinger : public engine::Component {
public:
    FIELDS(target, damping);

    Ref<Node> target;    // its own node unless given
    float damping = -1;  // per second; negative follows exactly

    void AddFinger(const engine::FingerPtr& finger);
    void RemoveFinger(const engine::FingerPtr& finger) { std::erase(_fingers, finger); }
    void RemoveAllFingers() { _fingers.clear(); }

    // Puts what it moves back on the drag surface when it has strayed more than a pixel's width and a cell from it.
    virtual void SnapPosition();
    bool TryGetSnappedWorldPosition(Vec2& position) const;
    void UpdateTarget();

    void Update() override;

private:
    Node& Moved() const { return target ? *target : *GetNode(); }

    std::vector<engine::FingerPtr> _fingers;
    bool targetSet = false;
    Vec2 targetScreenPoint{};
    Vec2 remainingDelta{};  // world
};

}  // namespace game
