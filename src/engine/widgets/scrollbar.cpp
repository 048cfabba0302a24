/*
 * Turns the value into the handle's anchors and a finger's position back into a value. Both ways
 * count in the travel the handle leaves free, 1 - _handleShare, so they undo each other. A press
 * records where the handle was gripped and then goes through OnDrag like every later move.
 */
#include "engine/widgets/scrollbar.h"

#include "engine/scene/register.h"

namespace engine {
namespace {

constexpr float kSmallestHandleShare = 0.12f;

}  // namespace

REGISTER_COMPONENT(Scrollbar);

void Scrollbar::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (!base::Approximately(_value, before)) onValueChanged.Raise(_value);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    // Not clamped: a list that follows the bar must be free to overshoot its ends.
    _value = value;
    PlaceHandle();
}

void Scrollbar::SetHandleShare(float share) {
    _handleShare = std::clamp(share, kSmallestHandleShare, 1.0f);
    PlaceHandle();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // With a share of 0.25 and a value of 0.4 the handle's top is 0.3 down the track. A finger at
    // 0.4 gets a grip of 0.1, and OnDrag returns (0.4 - 0.1) / 0.75 = 0.4, so taking hold moves
    // nothing.
    _grip = ShareFromTop(event.position) - base::Clamp01(_value) * (1 - _handleShare);
    // A press beside the handle grips its middle, so OnDrag brings it under the finger.
    if (_grip < 0 || _grip > _handleShare) _grip = _handleShare / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A handle as long as the track has no travel, and the division below would be by zero.
    if (!CanBeUsed() || _handleShare >= 1) return;
    SetValue(base::Clamp01((ShareFromTop(event.position) - _grip) / (1 - _handleShare)));
}

float Scrollbar::ShareFromTop(Vec2 position) const {
    const Rect track = GetNode()->LocalRect();
    return base::InverseLerp(track.max.y, track.min.y, GetNode()->ToLocal(position).y);
}

void Scrollbar::PlaceHandle() {
    if (!_handle) return;
    const float top = 1 - base::Clamp01(_value) * (1 - _handleShare);
    _handle->SetAnchors({_handle->AnchorMin().x, top - _handleShare}, {_handle->AnchorMax().x, top});
}

}  // namespace engine
