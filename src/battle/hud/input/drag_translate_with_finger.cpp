/*
 * Keeps a target point on the screen, shifts it by the fingers' average movement, and moves the
 * node toward that point in the world. Each frame snaps first, then updates the target, then
 * spends a share of the remaining distance.
 */
#include "battle/hud/input/drag_translate_with_finger.h"

#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BrekDragTranslateWithFinger);

void BrekDragTranslateWithFinger::AddFinger(const engine::FingerPtr& finger) {
    // A finger given twice is held once, so its movement is not counted double.
    RemoveFinger(finger);
    _fingers.push_back(finger);
}

void BrekDragTranslateWithFinger::Update() {
    SnapPosition();
    UpdateTarget();
    if (targetSet) remainingDelta = engine::Camera::Main()->ScreenToWorld(targetScreenPoint) - Moved().Position();
    // With a damping of 10 and a frame of 0.1 seconds the share is about 0.63, and 0.37 of the way
    // is left for later frames, even after the fingers lift.
    const float share = damping < 0 ? 1 : 1 - std::exp(-damping * engine::DeltaTime());
    Moved().Translate(remainingDelta * share);
    remainingDelta *= 1 - share;
}

void BrekDragTranslateWithFinger::UpdateTarget() {
    std::erase_if(_fingers, [](const engine::FingerPtr& finger) { return !finger->IsTouching(); });
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        base::LogError("Failed to find camera. Either tag your cameras MainCamera, or set one in this component.");
    }
    // False without a camera, which is why Update may use the camera unchecked once this is set.
    const bool wasSet = std::exchange(targetSet, camera && !_fingers.empty());
    if (!targetSet) return;
    // A new drag starts from the node's own place, so it does not jump to the fingertip.
    if (!wasSet) targetScreenPoint = camera->WorldToScreen(Moved().Position());
    for (const auto& finger : _fingers) targetScreenPoint += finger->delta / static_cast<float>(_fingers.size());
}

void BrekDragTranslateWithFinger::SnapPosition() {
    Vec2 position = Moved().Position();
    if (TryGetSnappedWorldPosition(position)) Moved().SetPosition(position);
}

bool BrekDragTranslateWithFinger::TryGetSnappedWorldPosition(Vec2& position) const {
    constexpr float kSlack = 1;  // world units
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const Vec2 screen = camera->WorldToScreen(position);
    const Vec2 onSurface = camera->ScreenToWorld(screen);
    const float pixelWidth = glm::distance(onSurface, camera->ScreenToWorld(screen + Vec2(1, 0)));
    if (glm::distance(position, onSurface) < pixelWidth + kSlack) return false;
    position = onSurface;
    return true;
}

}  // namespace game
