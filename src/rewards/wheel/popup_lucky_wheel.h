// The lucky wheel's popup: a spin for free, for nectar or for an ad. Each is granted first, and only then does the
// wheel turn to the slot that won.
#pragma once

#include "engine/assets/picture.h"
#include "engine/scene/component.h"
#include "rewards/wheel/spin_request.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class LuckyWheelMotion;
class PickerWheel;
struct WheelPiece;

class BrekPopupLuckyWheel : public engine::Component {
public:
    FIELDS(_pickerWheel, _motion, _btnSpin, _btnSpinByCurrency, _btnSpinByAds, _btnClose, _txtFreeSpinCount, _txtCost,
           _adReadyPicture, _adWaitingPicture, _currentReward, _imgCurrentReward, _txtRewardValue, _txtRewardName,
           _btnRewardClose);

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnWheelLoaded(bool isReady);
    void RefreshFreeSpinButton();
    void HandleAdsBtnStatus();
    void RestartIdleAnimationIfReady();
    Node* PrimaryButton() const;

    void OnSpinPressed(SpinKind kind);
    void Reject(const engine::Button& button);
    void OnSpinAnswered(const SpinAnswer& answer);
    void ShowReward(const WheelPiece& piece);
    void RevealReward();
    void OnRewardClosed();
    void OnClose();

    Ref<PickerWheel> _pickerWheel;
    Ref<LuckyWheelMotion> _motion;
    Ref<engine::Button> _btnSpin, _btnSpinByCurrency, _btnSpinByAds, _btnClose;
    Ref<engine::Label> _txtFreeSpinCount, _txtCost;
    engine::Picture _adReadyPicture, _adWaitingPicture;
    Ref<Node> _currentReward;
    Ref<engine::Image> _imgCurrentReward;
    Ref<engine::Label> _txtRewardValue, _txtRewardName;
    Ref<engine::Button> _btnRewardClose;

    bool _isLoaded = false;
    bool _isClicked = false;  // from asking for a spin until its reward shows
    SpinAnswer _unrevealed;
    engine::Job _adCountDown;
    engine::Job _rewardDelay;
};

}  // namespace game
