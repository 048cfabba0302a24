// Everything that moves in the lucky wheel's popup apart from the spin itself. It all runs on real time.
#pragma once

#include "engine/scene/component.h"
#include "rewards/rest_poses.h"

namespace game {

class LuckyWheelMotion : public engine::Component {
public:
    FIELDS(_board, _wheelBase, _wheel, _indicator, _mask, _maskSelected, _spinButtons, _adButton, _closeButton,
           _rewardPanel, _rewardPreview, _rewardBurst, _rewardIcon, _rewardName, _rewardValue, _rewardHint);

    void ApplyBoardIntroStartPose();
    void PlayIntroAnimation(Action onDone);
    void PlayIdleAnimation(Node* primaryButton);  // null for none
    void PlaySpinStartAnimation();
    void PlayButtonRejectAnimation(Node* button, Action onDone);
    void PlayMaskRevealAnimation();
    void PlayRewardAnimation();
    // Stops it all, and puts everything back.
    void Rest();

    void OnCreate() override;
    void OnDisable() override { Rest(); }

private:
    void AddButtonEntrance(Ref<Node> button, float at);
    void AddTextEntrance(Ref<Node> text, float higher, float at);

    Ref<Node> _board, _wheelBase, _wheel, _indicator, _mask, _maskSelected;
    std::vector<Ref<Node>> _spinButtons;  // the ad's among them
    Ref<Node> _adButton, _closeButton;
    Ref<Node> _rewardPanel, _rewardPreview, _rewardBurst, _rewardIcon, _rewardName, _rewardValue, _rewardHint;

    RestPoses _rest;
    engine::Sequence _intro, _idle, _reward;
};

}  // namespace game
