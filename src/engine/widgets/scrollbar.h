// A handle in an upright track that shows how far a list is scrolled, and drags it. Its value is 0 at the top.
#pragma once

#include "engine/widgets/selectable.h"

namespace engine {

class Scrollbar : public Selectable, public DragListener {
public:
    FIELDS_WITH_BASE(Selectable, _value, _handleShare, _handle);

    Scrollbar() { pressScale = 1; }

    Event<float> onValueChanged;  // also for a change made from code

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void SetHandleShare(float share);  // of the track's length

    void OnEnable() override { PlaceHandle(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    float ShareFromTop(Vec2 position) const;
    void PlaceHandle();

    float _value = 0;
    float _handleShare = 0.25f;
    Ref<Node> _handle;
    float _grip = 0;  // from the handle's top to the finger, as a share of the track
};

}  // namespace engine
