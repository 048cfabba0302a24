/*
 * Moves its node in LateUpdate by a share of the way to the target plus offset, with goal and
 * result both held inside the bounds. Without a target the node stays where it is.
 */
#include "engine/render/follow_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"

namespace engine {

REGISTER_COMPONENT(FollowCamera);

// When bounded, boundsMin must not exceed boundsMax on either axis, as std::clamp requires.
Vec2 FollowCamera::Clamped(Vec2 position) const {
    if (!bounded) return position;
    return {std::clamp(position.x, boundsMin.x, boundsMax.x), std::clamp(position.y, boundsMin.y, boundsMax.y)};
}

void FollowCamera::SnapToTarget() {
    if (target) GetNode()->SetPosition(Clamped(target->Position() + offset));
}

void FollowCamera::LateUpdate() {
    if (!target) return;
    const Vec2 goal = Clamped(target->Position() + offset);
    if (damping <= 0) return GetNode()->SetPosition(goal);
    // Frame-rate independent: the same share of the way in the same time.
    const float share = 1 - std::exp(-DeltaTime() * 3 / damping);
    // After `damping` seconds 1 - e^-3, about 95% of the way, is covered, however many frames that
    // took.
    const Vec2 at = GetNode()->Position();
    GetNode()->SetPosition(Clamped(at + (goal - at) * share));
}

void FollowCamera::GenerateImpulse(float strength) {
    if (strength <= 0) return;
    if (Camera* camera = Get<Camera>()) camera->Shake(impulseSeconds, strength);
}

}  // namespace engine
