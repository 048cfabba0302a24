/*
 * Keeps a value inside its range and shows it as a fill and a handle position. Code, range changes
 * and the finger all pass through SetValueWithoutNotify, which rounds, limits and redraws.
 * SetValue compares afterwards, so a request that ends on the old value raises nothing.
 */
#include "engine/widgets/slider.h"

#include "engine/scene/register.h"
#include "engine/widgets/image.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Ties go to the even number: 2.5 gives 2, 3.5 gives 4.
    if (wholeNumbers) value = static_cast<float>(base::RoundHalfEven(value));
    // Unlike std::clamp, this stays defined when _min is above _max; _min then wins.
    _value = std::max(_min, std::min(value, _max));

    const float share = NormalizedValue();
    if (_fill) _fill->fillAmount = share;
    if (_handle) _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Fits the old value into the new range and notifies if that moved it.
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!CanBeUsed()) return;
    // The handle's anchors are shares of its parent, so the finger is measured there too.
    const Node& track = _handle ? *_handle->Parent() : *GetNode();
    const Rect rect = track.LocalRect();
    SetValue(base::Lerp(_min, _max, base::InverseLerp(rect.min.x, rect.max.x, track.ToLocal(event.position).x)));
}

}  // namespace engine
