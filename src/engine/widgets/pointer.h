// What a component implements to hear of fingers (or the mouse) on its node. An event goes to the topmost thing under
// the finger, and from there up the tree to the first node that listens for its kind.
#pragma once

#include "engine/types.h"

namespace engine {

struct PointerEvent {
    int finger = 0;
    Vec2 position{};  // screen space
    Vec2 pressPosition{};
    Vec2 delta{};     // since the last frame
    float wheel = 0;  // notches, away from the player
};

class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    // Follows every down, wherever the finger is by then, and early when another node takes the finger to drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After the up, when the finger lifted over the node that it pressed and did not drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    // These two also reach the ancestors of the node under the finger.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class DragListener {
public:
    virtual ~DragListener() = default;

    // False passes the drag on up the tree, as a row does with a drag across it.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelListener {
public:
    virtual ~WheelListener() = default;

    virtual void OnScroll(const PointerEvent&) = 0;
};

}  // namespace engine
