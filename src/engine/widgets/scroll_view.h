// A window onto larger content that the player drags, flings or wheels. Past its ends the content stretches and springs
// back. The window is the content's parent, which does the clipping. It runs on real time.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

namespace engine {

class Scrollbar;

class ScrollView : public Component, public DragListener, public WheelListener {
public:
    FIELDS(_content, horizontal, vertical, elastic, inertia, wheelStep, _scrollbar);

    bool horizontal = false;
    bool vertical = true;
    bool elastic = true;
    bool inertia = true;
    float wheelStep = 110;  // canvas units a notch; 0 leaves the wheel to others

    Event<Vec2> onValueChanged;  // the normalized position, late in each frame in which it changed
    Event<> onEndDrag;           // the finger that dragged it has let go

    Node* Content() const { return _content.Get(); }
    Node* Viewport() const { return _content->Parent(); }

    // 0 at the left and at the bottom, 1 at the right and at the top; beyond while stretched.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float normalized) { SetPosition(0, normalized); }
    void SetVerticalPosition(float normalized) { SetPosition(1, normalized); }
    // The least movement that brings a node of the content wholly into the window.
    void ScrollIntoView(const Node& node);

    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _finger.has_value(); }

    void OnCreate() override;
    void LateUpdate() override;
    void OnDisable() override;
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    Vec2 Axes() const { return {horizontal ? 1 : 0, vertical ? 1 : 0}; }
    Rect ContentBounds() const;
    Vec2 Overshoot() const;
    void MoveContent(Vec2 offset);
    void SetPosition(int axis, float normalized);
    void Coast(float seconds);
    void UpdateScrollbar(float position);

    Ref<Node> _content;
    Ref<Scrollbar> _scrollbar;  // shown only while there is something to scroll
    std::optional<int> _finger;
    Vec2 _pulledPast{};  // how far the finger has gone beyond the ends
    Vec2 _draggedThisFrame{};
    Vec2 _velocity{};
    std::optional<Vec2> _reportedPosition;
};

}  // namespace engine
