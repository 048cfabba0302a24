// Makes its node dip while a finger is on it. The kit's controls do this by themselves; this is for other things that
// can be pressed.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/widgets/pointer.h"

namespace game {

class BrekButtonPressScale : public engine::Component, public engine::PointerListener {
public:
    FIELDS(_pressedScale, _duration);

    bool IsPressed() const { return _pressed; }
    Vec2 RestScale();  // the node's, as it was at the first press or question

    void OnPointerDown(const engine::PointerEvent&) override { SetPressed(true); }
    void OnPointerUp(const engine::PointerEvent&) override { SetPressed(false); }
    void OnPointerExit(const engine::PointerEvent&) override { SetPressed(false); }
    void OnDisable() override;

private:
    void SetPressed(bool pressed);

    float _pressedScale = 0.94f;
    float _duration = 0.06f;  // real seconds; 0 snaps
    std::optional<Vec2> _restScale;
    bool _pressed = false;
    engine::Tween _tween;
};

}  // namespace game
