#include "battle/hud/input/drag_translate_with_finger.h"

#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BrekDragTranslateWithFinger);

void BrekDragTranslateWithFinger::AddFinger(const engine::FingerPtr& finger) {
    RemoveFinger(finger);
    _fingers.push_back(finger);
}

void BrekDragTranslateWithFinger::Update() {
    UpdateTarget();
    if (targetSet) remainingDelta = engine::Camera::Main()->ScreenToWorld(targetScreenPoint) - Moved().Position();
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
    const bool wasSet = std::exchange(targetSet, camera && !_fingers.empty());
    if (!targetSet) return;
    if (!wasSet) targetScreenPoint = camera->WorldToScreen(Moved().Position());
    for (const auto& finger : _fingers) targetScreenPoint += finger->delta / static_cast<float>(_fingers.size());
}

}  // namespace game
