// Keeps the camera of its node on a target: it closes a share of the distance each second (0 snaps), keeps an
// offset, and stays inside optional bounds. An impulse jolts the picture, as a landing or a blast does, through the
// camera's shake, stronger for a harder impulse.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class FollowCamera final : public Component {
public:
    FIELDS(target, offset, damping, bounded, boundsMin, boundsMax, impulseSeconds);

    Ref<Node> target;
    Vec2 offset{};
    float damping = 0.15f;  // seconds to cover most of the way
    bool bounded = false;   // the camera's centre stays between these two corners
    Vec2 boundsMin{}, boundsMax{};
    float impulseSeconds = 0.3f;

    void SnapToTarget();
    // A jolt of that strength in world units, fading over impulseSeconds.
    void GenerateImpulse(float strength);

    void LateUpdate() override;

private:
    Vec2 Clamped(Vec2 position) const;
};

}  // namespace engine
