/*
 * Turns wheel notches and two-finger pinches into scale steps that all go through Zoom, which
 * keeps them within bounds. A pinch begins as the second finger goes down, is followed in Update,
 * and ends once there are not exactly two fingers touching. While it lasts the scroll view's
 * directions are off; EndPinch puts them back.
 */
#include "ui/widgets/zoom_and_shrink.h"

#include "engine/input/input.h"
#include "engine/scene/register.h"

namespace game {
namespace {

namespace Input = engine::Input;

bool AreTwoFingersDown() {
    return Input::TouchCount() == 2 && Input::Touches()[0]->IsTouching() && Input::Touches()[1]->IsTouching();
}

float FingerDistance() {
    return glm::distance(Input::Touches()[0]->position, Input::Touches()[1]->position);
}

}  // namespace

REGISTER_COMPONENT(ZoomAndShrink);

void ZoomAndShrink::Start() {
    if (target) UpdateCurrentScale(target->Scale().x);
}

void ZoomAndShrink::UpdateCurrentScale(float value) {
    _currentScale = value;
    _initialScale = target->Scale().x;
}

void ZoomAndShrink::OnScroll(const engine::PointerEvent& event) {
    Zoom(event.wheel * _scalingRate, event.position);
}

void ZoomAndShrink::OnPointerDown(const engine::PointerEvent&) {
    // Beginning again during a pinch would save the directions as already switched off.
    if (AreTwoFingersDown() && !_pinch) BeginPinch();
}

void ZoomAndShrink::OnPointerUp(const engine::PointerEvent&) {
    if (!AreTwoFingersDown()) EndPinch();
}

void ZoomAndShrink::Update() {
    if (!_pinch) return;
    if (!AreTwoFingersDown()) return EndPinch();
    const float before = std::exchange(_pinch->distance, FingerDistance());
    // Fingers going from 200 to 220 apart at scale 1.5 add (1.1 - 1) * 1.5 = 0.15, giving 1.65,
    // which is 1.1 times as large.
    if (before > 0) Zoom((_pinch->distance / before - 1) * _currentScale, Input::PinchCenter());
}

void ZoomAndShrink::BeginPinch() {
    _pinch = Pinch{.distance = FingerDistance()};
    if (!scrollRect) return;
    _pinch->wasHorizontal = std::exchange(scrollRect->horizontal, false);
    _pinch->wasVertical = std::exchange(scrollRect->vertical, false);
}

void ZoomAndShrink::EndPinch() {
    const std::optional<Pinch> pinch = std::exchange(_pinch, std::nullopt);
    if (!pinch || !scrollRect) return;
    scrollRect->horizontal = pinch->wasHorizontal;
    scrollRect->vertical = pinch->wasVertical;
}

void ZoomAndShrink::Zoom(float delta, Vec2 around) {
    // The lower bound is applied last, and so wins if maxScale is below it.
    const float scale = std::max(std::min(_currentScale + delta, maxScale), _initialScale);
    if (!target || base::Approximately(scale, _currentScale)) return;

    // Taken before the scale changes; afterwards the same local point is moved back to where it
    // was on screen.
    const Vec2 held = target->ToLocal(around);
    _currentScale = scale;
    target->SetScale(scale);
    target->Translate(around - target->ToWorld(held));
    if (scrollRect) scrollRect->StopMovement();
}

}  // namespace game
