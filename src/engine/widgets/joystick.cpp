/*
 * Turns one finger's position into a direction of length 0 to 1. The finger that pressed first
 * owns the stick until it lifts or the component is disabled; events of others are ignored.
 */
#include "engine/widgets/joystick.h"

#include "engine/scene/register.h"

namespace engine {

REGISTER_COMPONENT(Joystick);

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (_finger) return;
    _finger = event.finger;
    Follow(event);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (_finger != event.finger) return;
    _finger.reset();
    Set({});
}

void Joystick::OnDisable() {
    _finger.reset();
    Set({});
}

void Joystick::Follow(const PointerEvent& event) {
    if (_finger != event.finger || radius <= 0) return;
    Vec2 offset = GetNode()->ToLocal(event.position);
    const float length = glm::length(offset);
    // With a radius of 120, an offset of 240 is halved, so the direction's length stops at 1.
    if (length > radius) offset *= radius / length;
    Set(offset / radius);
}

void Joystick::Set(Vec2 direction) {
    if (glm::length(direction) < deadZone) direction = {};
    // The knob moves before the check for change, so it is placed even when no event is raised.
    if (_knob) _knob->SetLocalPosition(direction * radius);
    if (direction == _direction) return;
    _direction = direction;
    onMove.Raise(_direction);
}

}  // namespace engine
