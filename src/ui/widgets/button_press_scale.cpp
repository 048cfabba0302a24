/*
 * Turns presses into a short tween between the node's rest scale and the pressed one, and snaps
 * back to rest when disabled.
 */
#include "ui/widgets/button_press_scale.h"

#include "engine/scene/register.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER_COMPONENT(BrekButtonPressScale);

Vec2 BrekButtonPressScale::RestScale() {
    if (!_restScale) _restScale = GetNode()->Scale();
    return *_restScale;
}

void BrekButtonPressScale::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) == pressed) return;
    // Worked from the rest scale, not the current one, so quick presses that cut a tween short do
    // not add up.
    const Vec2 scale = RestScale() * (pressed ? _pressedScale : 1);
    _tween.Kill();
    if (_duration <= 0) return GetNode()->SetScale(scale);
    _tween = engine::TweenScale(GetNode(), scale, _duration).OnRealTime();
}

void BrekButtonPressScale::OnDisable() {
    _tween.Kill();
    if (_restScale) GetNode()->SetScale(*_restScale);
    _pressed = false;
}

}  // namespace game
