// An on-screen stick: the player presses inside its ring and drags; the knob follows within the ring, and Direction
// says where it points, its length from 0 at the centre to 1 at the rim. Letting go brings the knob home.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

namespace engine {

class Joystick final : public Component, public PointerListener, public DragListener {
public:
    FIELDS(_knob, radius, deadZone);

    float radius = 120;     // how far the knob travels, in the ring's units
    float deadZone = 0.1f;  // a smaller push reads as none

    Event<Vec2> onMove;  // in each frame that the direction changes

    Vec2 Direction() const { return _direction; }
    bool IsHeld() const { return _finger.has_value(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    void OnEndDrag(const PointerEvent& event) override { OnPointerUp(event); }
    void OnDisable() override;

private:
    void Follow(const PointerEvent& event);
    void Set(Vec2 direction);

    Ref<Node> _knob;
    std::optional<int> _finger;
    Vec2 _direction{};
};

}  // namespace engine
