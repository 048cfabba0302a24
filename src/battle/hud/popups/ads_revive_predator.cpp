/*
 * Offers a lost predator plant back for a rewarded ad. A tap on the button in the garden opens the
 * popup, stops time and gives the popup a reference to the button and its lane. Every way out of
 * the popup goes through Finish, which unlocks the button if it is still there, lets the battle go
 * on and closes. Only a watched ad revives the plant, and that removes the button first.
 */
#include "battle/hud/popups/ads_revive_predator.h"

#include "battle/core/game_play_manager.h"
#include "battle/hud/battle_speed.h"
#include "battle/prep_results/endgame_history_collector.h"
#include "battle/towers/unit/tower_look.h"
#include "core/audio/audio_manager.h"
#include "core/audio/haptic_feedback_controller.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"
#include "engine/widgets/button.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/popup.h"
#include "rewards/ads/ads_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"

namespace game {
namespace {

constexpr int kSortingOrder = 500;
constexpr float kRewardFeedbackSeconds = 0.1f;

class BrekPopupRevivePredator : public SystemPopup {
public:
    FIELDS(_confirmBtn, _cancelBtn, _btnOverlay);

    Ref<AdsRevivePredator> _adsRevivePredator;  // the button that opened it
    int Id = -1;

    void OnCreate() override {
        OnClick(_confirmBtn, [this] { ConfirmBtn(); });
        OnClick(_cancelBtn, [this] { Finish(); });
        OnClick(_btnOverlay, [this] { Finish(); });
    }

private:
    void ConfirmBtn() {
        BrekAdsManager::Instance()->ShowRewardedAds(base::Owned(this, [this](bool watched) { OnAdEnded(watched); }),
                                                    BrekAdsManager::Placement::REVIVE_PREDATOR, "REVIVE_PREDATOR", 1);
    }

    void OnAdEnded(bool watched) {
        BrekAdsManager::Instance()->ReportAnswer(watched);
        if (watched && _adsRevivePredator) Revive();
        Finish();
    }

    void Revive() {
        BrekGamePlayManager& battle = *BrekGamePlayManager::Instance();
        // Scheduled on the battle and capturing nothing, because the popup closes before the 0.1
        // seconds are over.
        battle.After(kRewardFeedbackSeconds, [] {
            HapticFeedbackController::Instance()->PlayLightVibration();
            BrekAudioManager::Instance()->PlaySfx(AudioName::Reward);
        });
        battle.CreatePredatorPlant(Id);
        battle.EndgameHistory().IncrementPredatorWatchAdsCount();
        // Emptying the reference along with the destruction keeps Finish, which runs next, from
        // writing to a button that is gone.
        std::exchange(_adsRevivePredator, nullptr)->GetNode()->Destroy();
    }

    void Finish() {
        // After a cancel or an unwatched ad the button stays in the garden, and clearing the flag
        // lets it be tapped again.
        if (_adsRevivePredator) _adsRevivePredator->_onClickShowReward = false;
        ResumeAfterAd();
        Close();
    }

    Ref<engine::Button> _confirmBtn;
    Ref<engine::Button> _cancelBtn;
    Ref<engine::Button> _btnOverlay;
};

REGISTER_COMPONENT(BrekPopupRevivePredator);

}  // namespace

REGISTER_COMPONENT(AdsRevivePredator);

void AdsRevivePredator::OnCreate() {
    engine::Input::Fingers().onTap.Subscribe(this, &AdsRevivePredator::OnTap);
}

void AdsRevivePredator::SetSortingLayer(int lane) {
    listSpriteRanderer->SetSorting(SortingLayerOfLane(lane), kSortingOrder);
}

void AdsRevivePredator::OnTap(const engine::FingerPtr& finger) {
    // The button listens to taps anywhere on the screen, so one on the HUD or a popup lying over
    // it must be dropped before the bounds are tested.
    if (engine::IsPointerOverUi(finger->position)) return;
    const Vec2 point = engine::Camera::Main()->ScreenToWorld(finger->position);
    if (listSpriteRanderer->WorldBounds().Contains(point)) OnClickAdsRevivePredator();
}

void AdsRevivePredator::OnClickAdsRevivePredator() {
    if (_onClickShowReward) return;
    PlayButtonSound();
    const engine::Popup* popup = BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupRevivePredator);
    // Time stops and the button locks only once the popup is there. Otherwise nothing would be
    // left to call Finish and undo them.
    if (!popup) return;
    engine::SetTimeScale(0);
    BrekGamePlayManager::Instance()->isShowAds = _onClickShowReward = true;
    auto* offer = popup->Get<BrekPopupRevivePredator>();
    offer->_adsRevivePredator = this;
    offer->Id = Id;
}

}  // namespace game
