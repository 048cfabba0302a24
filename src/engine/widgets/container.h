// A part of the interface that comes and goes as a whole, animated on real time: the base of views and popups.
//
//     Hidden -Show-> Showing -> Visible -Hide-> Hiding -> Hidden
//
// Either call turns a running animation round. While it hides, its controls do nothing. On a display, one that shows
// with a transition first stays wholly transparent while the drawings that it shows are rasterised, drawn ahead
// (CanvasGroup::ahead), for at most kMostHeldSeconds of real time: so its first frames show it whole, and wait for
// nothing. It is held only once a frame's list has found its drawings missing; before that it moves on unseen, as it
// would with no display.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/component.h"

namespace engine {

NAMED_ENUM(Visibility, Hidden, Showing, Visible, Hiding);
// All but None also fade.
NAMED_ENUM(Transition, None, Fade, Spring, FromTop, FromBottom, FromLeft, FromRight);

class Container : public Component {
public:
    FIELDS(transition, showSeconds, hideSeconds, _content);

    static constexpr float kMostHeldSeconds = 0.25f;

    Transition transition = Transition::Fade;
    float showSeconds = 0.25f;
    float hideSeconds = 0.15f;

    Event<> onShow;  // as it begins to show, with its node already active
    Event<> onVisible;
    Event<> onHide;
    Event<> onHidden;  // with its node already inactive

    void Show();
    void InstantShow();
    void Hide();
    void InstantHide();

    Visibility State() const { return _state; }
    bool IsVisible() const { return _state == Visibility::Visible; }
    bool IsShowing() const { return _state == Visibility::Showing; }
    bool IsHiding() const { return _state == Visibility::Hiding; }
    bool IsHidden() const { return _state == Visibility::Hidden; }

    void Update() override;
    void OnDisable() override;

protected:
    virtual void BeforeShow() {}
    virtual void AfterHidden() {}

    void Pose(float progress);

private:
    struct RestPose {
        Vec2 position;
        Vec2 scale;
    };

    void Enter(Visibility state);
    void FinishShowing();
    void FinishHiding();
    void MoveContent(Node& content);
    void StopHolding();

    Ref<Node> _content;  // what springs or slides; the whole of it by default
    Visibility _state = Visibility::Hidden;
    float _progress = 0;            // 0 hidden, 1 visible
    std::optional<RestPose> _rest;  // kept while the content is away from it
    float _heldFor = -1;            // real seconds, while its drawings are on their way; below 0 when not held
    std::int64_t _heldSince = 0;    // the atlas's frame
};

}  // namespace engine
