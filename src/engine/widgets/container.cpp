/*
 * Runs showing and hiding as a state machine. Show and Hide enter a state, Update moves _progress
 * towards 1 or 0, Pose turns that into alpha and movement, and FinishShowing or FinishHiding
 * settles the result. Handlers may destroy the container or turn it round, so where work follows
 * an event, a Ref to itself and the state are checked first.
 */
#include "engine/widgets/container.h"

#include "engine/assets/atlas.h"
#include "engine/render/canvas.h"
#include "engine/render/renderer.h"
#include "engine/tween/ease.h"

namespace engine {
namespace {

constexpr float kSpringFromScale = 0.7f;
constexpr float kSlideDistance = 360;  // canvas units

// Points from the resting place to where the content comes from, with y upwards.
Vec2 SlideDirection(Transition transition) {
    switch (transition) {
        case Transition::FromTop: return {0, 1};
        case Transition::FromBottom: return {0, -1};
        case Transition::FromLeft: return {-1, 0};
        case Transition::FromRight: return {1, 0};
        default: return {0, 0};
    }
}

CanvasGroup& GroupOf(Node& node) {
    auto* group = node.Get<CanvasGroup>();
    return group ? *group : *node.Add<CanvasGroup>();
}

}  // namespace

void Container::Show() {
    if (IsVisible() || IsShowing()) return;
    const Ref<Container> self = this;
    Enter(Visibility::Showing);
    BeforeShow();
    // Posed before the node is activated, because a hidden container is left at full alpha and
    // would flash. One caught while hiding carries on from the progress it had.
    Pose(_progress);
    // Only a start from 0 is held; one turned round midway may already be in sight.
    if (transition != Transition::None && _progress == 0 && Atlas::Instance().animating) {
        _heldFor = 0;
        _heldSince = Atlas::Instance().Frame();
        GroupOf(*GetNode()).ahead = true;
    }
    GetNode()->SetActive(true);
    if (self && IsShowing()) onShow.Raise();
    if (self && IsShowing() && transition == Transition::None) FinishShowing();
}

void Container::InstantShow() {
    const Ref<Container> self = this;
    Show();
    if (self && IsShowing()) FinishShowing();
}

void Container::Hide() {
    if (IsHiding()) return;
    // Already hidden, yet the node may have been switched on from outside. It is switched off
    // again without any events.
    if (IsHidden()) {
        GetNode()->SetActive(false);
        AfterHidden();
        return;
    }
    const Ref<Container> self = this;
    Enter(Visibility::Hiding);
    onHide.Raise();
    // With no transition, or while inactive, it finishes here instead of waiting for Update.
    if (self && IsHiding() && (transition == Transition::None || !IsActiveAndEnabled())) FinishHiding();
}

void Container::InstantHide() {
    const Ref<Container> self = this;
    Hide();
    if (self && IsHiding()) FinishHiding();
}

void Container::Update() {
    if (!IsShowing() && !IsHiding()) return;
    // Until a list has been built since it began to show, nothing is known of its drawings: it moves on as it would
    // without a display, still unseen, so that the game's updates come out the same with a display or without.
    if (_heldFor >= 0 && ListBuiltSince(_heldSince)) {
        if (_heldFor < kMostHeldSeconds && DrawingsComingAhead(_heldSince)) {
            _heldFor += RealDeltaTime();
            // Progress stands still while held, so this time comes on top of showSeconds.
            return;
        }
        StopHolding();
    }
    const float target = IsShowing() ? 1 : 0;
    const float seconds = IsShowing() ? showSeconds : hideSeconds;
    // With showSeconds at 0.25, a frame of 0.05 seconds adds 0.2. A duration of 0 or less jumps to
    // the end. The test below relies on MoveTowards landing exactly on the target.
    Pose(seconds > 0 ? base::MoveTowards(_progress, target, RealDeltaTime() / seconds) : target);
    if (_progress != target) return;
    if (IsShowing()) {
        FinishShowing();
    } else {
        FinishHiding();
    }
}

// Switched off from outside, it is hidden without ceremony, and looks whole should it be switched on the same way.
void Container::OnDisable() {
    // FinishHiding sets Hidden before it switches the node off, so its own call ends here. A node
    // that is still active itself, as when a parent was switched off, keeps its state.
    if (IsHidden() || GetNode()->IsActiveSelf()) return;
    Enter(Visibility::Hidden);
    Pose(1);
    _progress = 0;
}

void Container::StopHolding() {
    if (_heldFor < 0) return;
    _heldFor = -1;
    GroupOf(*GetNode()).ahead = false;
}

void Container::Enter(Visibility state) {
    if (state != Visibility::Showing) StopHolding();
    // Reads the state being left, so it must come before the assignment: entering Hiding gives
    // false, leaving it gives true. Other changes do not touch the flag.
    if ((state == Visibility::Hiding) != IsHiding()) GroupOf(*GetNode()).interactable = IsHiding();
    _state = state;
}

void Container::FinishShowing() {
    Enter(Visibility::Visible);
    Pose(1);
    onVisible.Raise();
}

void Container::FinishHiding() {
    const Ref<Container> self = this;
    Enter(Visibility::Hidden);
    // Puts alpha and content back to whole while the node goes out of sight; _progress is then set
    // to 0 by hand so that the next Show starts from the beginning.
    Pose(1);
    _progress = 0;
    GetNode()->SetActive(false);
    if (self) onHidden.Raise();
    // A handler of onHidden may have shown it again, and then AfterHidden must not run.
    if (self && IsHidden()) AfterHidden();
}

void Container::Pose(float progress) {
    _progress = progress;
    GroupOf(*GetNode()).alpha = Eased(Ease::OutCubic, progress);
    if (transition != Transition::None && transition != Transition::Fade) {
        MoveContent(_content ? *_content : *GetNode());
    }
}

void Container::MoveContent(Node& content) {
    // Remembered once per excursion, since later steps would read a pose that is already
    // displaced.
    if (!_rest) _rest = RestPose{content.AnchoredPosition(), content.Scale()};
    // 1 at the start, which means 0.7 of the scale or 360 units off. OutBack passes 1 before it
    // settles, so this dips below 0 and the content overshoots its rest a little.
    const float away = 1 - Eased(Ease::OutBack, _progress);
    if (transition == Transition::Spring) {
        content.SetScale(_rest->scale * base::LerpUnclamped(1.0f, kSpringFromScale, away));
    } else {
        content.SetAnchoredPosition(_rest->position + SlideDirection(transition) * kSlideDistance * away);
    }
    // Forgotten once at rest, so that the next animation picks up wherever the content has been
    // placed since.
    if (_progress == 1) _rest.reset();
}

}  // namespace engine
