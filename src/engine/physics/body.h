// Carries its node at a steady velocity, on game time: a shot, a gust, a pest that was knocked back. The battlefield
// is seen from above, so there is no gravity, and nothing slows a body down.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Body final : public Component {
public:
    Vec2 velocity{};  // world units a second
    float mass = 1;
    bool isKinematic = false;  // moved by code alone: velocity and impulses do nothing
    FIELDS(velocity, mass, isKinematic);

    void AddVelocity(Vec2 change);
    void AddImpulse(Vec2 impulse) { AddVelocity(impulse / mass); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
