// A value that the player drags along a track. Not interactable, it serves as a progress bar.
#pragma once

#include "engine/widgets/selectable.h"

namespace engine {

class Image;

class Slider : public Selectable, public DragListener {
public:
    FIELDS_WITH_BASE(Selectable, _min, _max, _value, wholeNumbers, _fill, _handle);

    Slider() { pressScale = 1; }

    bool wholeNumbers = false;
    Event<float> onValueChanged;  // also for a change made from code

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return base::InverseLerp(_min, _max, _value); }
    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);

    void OnEnable() override { SetValueWithoutNotify(_value); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    float _min = 0;
    float _max = 1;
    float _value = 0;
    Ref<Image> _fill;   // filled by the value's share
    Ref<Node> _handle;  // travels the width of its parent
};

}  // namespace engine
