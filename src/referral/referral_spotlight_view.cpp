/*
 * Draws and clears the referral prompts by driving the tutorial overlay's own pointer, highlight,
 * blocker and skip button. Show records what to present and where; for the spotlight it leaves the
 * taps, ring and dim to Arm, which runs as the pointer call's callback. Update then checks on each
 * frame that the prompt still holds and keeps finger, ring and hole on the anchor. Dismissal ends
 * in TearDown, which gives the overlay back and then tells the presenter's listeners.
 */
#include "referral/referral_spotlight_view.h"

#include <algorithm>
#include <utility>

#include "core/tutorials/menu/tutorial_menu.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/scene/templates.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace game {

// Answers with a transition only when the wish differs from the remembered state, so it can be
// called every frame: wishes of true, true, false give Raise, None, Restore.
TutorialDimGate::Transition TutorialDimGate::Reconcile(bool wantsDim) {
    if (wantsDim == _raised) return Transition::None;
    _raised = wantsDim;
    return wantsDim ? Transition::Raise : Transition::Restore;
}

// Lowers the gate whatever is wanted; a second call answers None, so repeated teardowns do not
// restore twice.
TutorialDimGate::Transition TutorialDimGate::Release() {
    return std::exchange(_raised, false) ? Transition::Restore : Transition::None;
}

ReferralFtuePresenter* ReferralFtueSpotlightView::OnOverlay() {
    TutorialMenu* menu = TutorialMenu::Instance();
    if (!menu) return nullptr;
    auto* view = menu->GetNode()->Get<ReferralFtueSpotlightView>();
    if (!view) view = menu->GetNode()->Add<ReferralFtueSpotlightView>();
    return &view->Presenter();
}

TutorialMenu* ReferralFtueSpotlightView::Menu() const {
    if (!_menu) _menu = Ref(GetNode()->Get<TutorialMenu>());
    return _menu.Get();
}

// The dim lies under everything else the overlay draws, clear until the spotlight raises it, and takes no taps. It is
// cut round the medallion, which stays as bright as it was; the bands around the hole follow its alpha.
engine::Image* ReferralFtueSpotlightView::SharedDim() const {
    if (_sharedDim) return _sharedDim.Get();
    Node* node = engine::Instantiate(DimTemplate, GetNode());
    node->SetName("SpotlightDim");
    node->SetAsFirstSibling();
    // The template may carry another layer, so its images take the overlay's.
    for (engine::Image* image : node->GetAllInChildren<engine::Image>(true))
        image->GetNode()->SetLayer(GetNode()->Layer());
    _sharedDim = Ref(node->Get<engine::Image>());
    return _sharedDim.Get();
}

void ReferralFtueSpotlightView::ApplyDim(TutorialDimGate::Transition transition) {
    if (transition == TutorialDimGate::Transition::None) return;
    engine::Image* dim = SharedDim();
    if (!dim) return;
    const float alpha = transition == TutorialDimGate::Transition::Raise ? _spotlightDimAlpha : 0;
    for (engine::Image* image : dim->GetNode()->GetAllInChildren<engine::Image>(true))
        image->color = image->color.WithAlpha(alpha);
    if (transition == TutorialDimGate::Transition::Raise) FitHole();
}

void ReferralFtueSpotlightView::FitHole() {
    // A prompt without a medallion is cut round its anchor instead.
    Node* target = _medallion ? _medallion->GetNode() : _anchor.Get();
    Node* hole = _sharedDim ? _sharedDim->GetNode() : nullptr;
    if (!target || !hole) return;
    const Node* parent = hole->Parent();
    const float scale = parent && parent->WorldScale().x != 0 ? parent->WorldScale().x : 1;
    const base::Rect rect = target->WorldRect();
    // The world size is brought into the parent's units before it is set: a target of 100 by 80
    // under a scale of 0.5 gives 100 / 0.5 * 2.2 = 440 a side. Taking the longer side lets the
    // square hole cover both.
    const float side = std::max(rect.Size().x, rect.Size().y) / scale * HoleSpan;
    hole->SetSize({side, side});
    hole->SetPosition(rect.Center());
}

void ReferralFtueSpotlightView::Show(ReferralFtueVisual visual, Node* anchor, engine::Button* medallion) {
    if (visual == ReferralFtueVisual::None) return TearDown();
    TutorialMenu* menu = Menu();
    // Without an overlay or an anchor nothing is recorded, so whatever was showing stays as it
    // was.
    if (!menu || !anchor) return;
    _medallion = medallion;
    _anchor = anchor;
    _pollArmed = false;
    _visual = visual;
    if (visual == ReferralFtueVisual::FingerOnly) {
        menu->ShowPointerAtPoint(anchor);
    } else {
        menu->SetUpCanvasForView();
        menu->ShowPointerAtPoint(anchor, [this] { Arm(); });
    }
    FollowAnchor();
}

// Turns the pointed finger into the full spotlight. A tap on the medallion raises MedallionTapped,
// while the blocker and the skip button both raise Tapped.
void ReferralFtueSpotlightView::Arm() {
    TutorialMenu* menu = Menu();
    if (!menu) return;
    if (engine::Button* medallion = _medallion.Get())
        menu->ShowButtonPassthrough(medallion->GetNode(), [this] { _presenter.MedallionTapped.Raise(); });
    if (menu->Blocker()) {
        // Listeners left on the blocker would answer the same tap as well, so they go first.
        menu->ClearBlockerListeners();
        menu->AddBlockerListener([this] { _presenter.Tapped.Raise(); });
    }
    menu->SetSkipOverride([this] { _presenter.Tapped.Raise(); });
    menu->ToggleButtonSkip(true);
    if (menu->Blocker()) menu->RaiseBlocker(true);
    menu->ShowHighlight(_anchor.Get());
    _wantsDim = true;
    ApplyDim(_dimGate.Reconcile(true));
    // Tells TearDown that there are a skip override, a pass-through and blocker listeners to undo.
    _armed = true;
}

void ReferralFtueSpotlightView::FollowAnchor() {
    TutorialMenu* menu = Menu();
    Node* anchor = _anchor.Get();
    // While a menu tutorial runs, the pointer and highlight are its own and must not be moved.
    if (!anchor || !menu || menu->IsTutorialActive()) return;
    Node* pointer = menu->PointerTransform();
    // Both on screen-space canvases, the anchor's world point is where the finger goes.
    if (pointer && engine::IsInScreenSpace(*anchor) && engine::IsInScreenSpace(*pointer))
        menu->MovePointerTo(anchor->WorldRect().Center());
    else
        menu->ShowPointerAtPoint(anchor);
    if (_visual == ReferralFtueVisual::Spotlight && _armed) menu->MoveHighlightTo(anchor);
    if (_dimGate.IsRaised()) FitHole();
}

// The nudge lays no blocker: a tap anywhere but the medallion dismisses it, and the medallion handles its own.
void ReferralFtueSpotlightView::PollFingerTap() {
    // The first poll after Show only arms, so the press that brought the nudge up cannot dismiss
    // it in the same frame.
    if (!std::exchange(_pollArmed, true)) return;
    if (!engine::Input::PointerPressed()) return;
    const Vec2 at = engine::Input::PointerPosition();
    engine::Button* medallion = _medallion.Get();
    if (medallion && medallion->GetNode()->WorldRect().Contains(at)) return;
    _presenter.Tapped.Raise();
}

void ReferralFtueSpotlightView::Update() {
    if (_visual == ReferralFtueVisual::None) return;
    ApplyDim(_dimGate.Reconcile(_wantsDim));
    if (_presenter.StillHolds && !_presenter.StillHolds()) return TearDown();
    if (_visual == ReferralFtueVisual::None) return;  // the check itself may have torn the view down
    FollowAnchor();
    if (_visual == ReferralFtueVisual::FingerOnly) PollFingerTap();
}

// Can be called at any time and more than once. The dim and the skip override are the view's own
// and are undone even under a running tutorial; blocker, pointer and highlight are touched only
// when the overlay is free.
void ReferralFtueSpotlightView::TearDown() {
    _wantsDim = false;
    ApplyDim(_dimGate.Release());
    if (TutorialMenu* menu = Menu()) {
        const bool free = !menu->IsTutorialActive();
        if (_armed) {
            menu->ClearSkipOverride();
            if (free) {
                menu->HideButtonPassthrough();
                menu->ClearBlockerListeners();
                menu->ToggleButtonSkip(false);
            }
        }
        if (free && _visual != ReferralFtueVisual::None) {
            menu->RaiseBlocker(false);
            menu->HidePointer();
            menu->HideHighlight();
        }
    }
    // The state is cleared before TornDown is raised, so a listener already finds the view idle.
    // Keeping the old visual makes the event fire once per prompt, even when OnDisable and
    // OnDestroy both come here.
    const ReferralFtueVisual was = std::exchange(_visual, ReferralFtueVisual::None);
    _armed = false;
    _medallion = nullptr;
    _anchor = nullptr;
    _pollArmed = false;
    if (was != ReferralFtueVisual::None) _presenter.TornDown.Raise();
}

void ReferralFtueSpotlightView::OnDisable() {
    TearDown();
}

void ReferralFtueSpotlightView::OnDestroy() {
    TearDown();
}

}  // namespace game
