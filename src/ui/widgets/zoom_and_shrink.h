// Zooms the content of a scrolling map with the wheel or two fingers, keeping the point under them in place. It sits
// on a node under the scroll view that takes the touches, such as the content itself.
#pragma once

#include <optional>

#include "engine/widgets/scroll_view.h"

namespace game {

class ZoomAndShrink : public engine::Component, public engine::PointerListener, public engine::WheelListener {
public:
    FIELDS(target, scrollRect, _scalingRate, maxScale, minScale);

    Ref<Node> target;
    Ref<engine::ScrollView> scrollRect;  // optional; it stands still during a pinch
    float maxScale = 1;
    float minScale = 1;  // for the owner: the real lower bound is the scale that the target starts with

    // After the owner has scaled the target itself: that is the new lower bound.
    void UpdateCurrentScale(float value);

    void Start() override;
    void Update() override;
    void OnDisable() override { EndPinch(); }
    void OnScroll(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    struct Pinch {
        float distance;
        bool wasHorizontal;  // how the scroll view moved before
        bool wasVertical;
    };

    void BeginPinch();
    void EndPinch();
    void Zoom(float delta, Vec2 around);

    float _scalingRate = 0.1f;  // for a notch of the wheel
    float _initialScale = 1;
    float _currentScale = 1;
    std::optional<Pinch> _pinch;
};

}  // namespace game
