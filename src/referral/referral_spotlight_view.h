// The view that draws the referral prompts on the menu tutorials' overlay: for the spotlight it dims the screen, rings
// the main menu's medallion, points the finger at it and lets taps through to it alone; for the nudge it only points.
// It lives on the overlay's node and borrows the overlay only while no menu tutorial runs on it.
#pragma once

#include "engine/scene/component.h"
#include "referral/referral_ftue.h"

namespace engine {
class Image;
}

namespace game {

class TutorialMenu;

// Raises the dim once when it is wanted and lowers it once when it is not.
class TutorialDimGate {
public:
    enum class Transition { None, Raise, Restore };
    Transition Reconcile(bool wantsDim);
    Transition Release();
    bool IsRaised() const { return _raised; }

private:
    bool _raised = false;
};

class ReferralFtueSpotlightView : public engine::Component {
public:
    static constexpr float DefaultDimAlpha = 0.72f;
    static constexpr char DimTemplate[] = "TutorialSpotlightDim";
    // The hole's side over the medallion's: its clear core reaches a little past the medallion, then fades out.
    static constexpr float HoleSpan = 2.2f;

    // The view on the overlay of the scene on screen, put there on first use; null while there is no overlay.
    static ReferralFtuePresenter* OnOverlay();

    ReferralFtuePresenter& Presenter() { return _presenter; }
    ReferralFtueVisual Visual() const { return _visual; }
    float SpotlightDimAlpha() const { return _spotlightDimAlpha; }
    engine::Image* SharedDim() const;
    TutorialMenu* Menu() const;

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Face : ReferralFtuePresenter {
        explicit Face(ReferralFtueSpotlightView& view) : view(view) {}
        void Show(ReferralFtueVisual visual, Node* anchor, engine::Button* medallion) override {
            view.Show(visual, anchor, medallion);
        }
        void TearDown() override { view.TearDown(); }
        bool IsShowing() const override { return view._visual != ReferralFtueVisual::None; }
        ReferralFtueSpotlightView& view;
    };

    void Show(ReferralFtueVisual visual, Node* anchor, engine::Button* medallion);
    void TearDown();
    void Arm();
    void FollowAnchor();
    void PollFingerTap();
    void ApplyDim(TutorialDimGate::Transition transition);
    void FitHole();

    Face _presenter{*this};
    float _spotlightDimAlpha = DefaultDimAlpha;
    TutorialDimGate _dimGate;
    mutable Ref<TutorialMenu> _menu;
    mutable Ref<engine::Image> _sharedDim;
    ReferralFtueVisual _visual = ReferralFtueVisual::None;
    Ref<Node> _anchor;
    Ref<engine::Button> _medallion;
    bool _armed = false;
    bool _wantsDim = false;
    bool _pollArmed = false;
};

}  // namespace game
