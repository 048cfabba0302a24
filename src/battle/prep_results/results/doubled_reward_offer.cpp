#include "battle/prep_results/results/doubled_reward_offer.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/client/request_string.h"
#include "base/log.h"
#include "battle/core/game_play_manager.h"
#include "battle/prep_results/endgame_history_collector.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/player/data_manager.h"
#include "core/player/mission_data.h"
#include "core/player/offline_mode_gate.h"
#include "engine/scene/register.h"
#include "offline/levels/gameplay_session_service.h"
#include "rewards/ads/ads_manager.h"

namespace game {

REGISTER_COMPONENT(DoubledRewardOffer);

void DoubledRewardOffer::Start() {
    Get<engine::Button>()->onClick.Subscribe(this, &DoubledRewardOffer::OnClickRewardX2Ads);
}

std::vector<LevelReward> DoubledRewardOffer::Granted() const {
    std::vector<LevelReward> rewards = _listRewardsX2;
    if (_doubled) {
        for (LevelReward& reward : rewards) reward.rewards *= 2;
    }
    return rewards;
}

void DoubledRewardOffer::Add(const MissionDetail& paidMission) {
    if (std::ranges::count(_listIdX2, paidMission.missionId) > 0) return;
    _listIdX2.push_back(paidMission.missionId);
    for (const LevelReward& reward : paidMission.listRewards) {
        _listRewardsX2.push_back(reward);
        _listRewardsX2Tracking[reward.currencyType] += reward.rewards;
    }
    base::Log("Update _listRewardsX2 :{}", base::ToJsonText(_listRewardsX2Tracking));
}

void DoubledRewardOffer::OnClickRewardX2Ads() {
    if (std::exchange(_isShowAdsReward, true)) return;
    const std::string data = base::ToJsonText(_listRewardsX2Tracking);
    base::Log("_________X2 Reward|:{}", data);
    const auto afterAd = [this](bool watched) {
        BrekAdsManager::Instance()->ReportAnswer(watched);
        _isShowAdsReward = watched;
        if (!watched) return;
        Get<engine::Button>()->SetInteractable(false);
        SendAPIX2Reward();
    };
    BrekAdsManager::Instance()->ShowRewardedAds(base::Owned(this, afterAd),
                                                BrekConstant::AdsTrackingFunction::X2_REWARD, "X2_REWARD", 1, data);
}

void DoubledRewardOffer::SendAPIX2Reward() {
    if (BrekOfflineModeGate::IsEnabled()) return ClaimOnDevice();
    // The balances are taken even if the player has left by then.
    APIUtils::PostAPI<UserProperty>(
        Owner::WholeRun(), ClaimExtraRequest{BrekGamePlayManager::Instance()->gameplayHistoryId, _listIdX2},
        APIConfig::Instance()->GetURI(RequestString::POST_EXTRA_REWARD),
        [offer = Ref(this)](const UserProperty& property) {
            BrekDataManager::Instance()->UpdateProperty(property);
            if (offer) offer->ShowReceived();
        },
        [] { base::LogError("[PopupResultVictory] the doubled reward was refused or never answered"); });
}

void DoubledRewardOffer::ClaimOnDevice() {
    const BrekGamePlayManager& battle = *BrekGamePlayManager::Instance();
    BrekDataManager& player = *BrekDataManager::Instance();
    const auto result = GameplaySessionService::ExtraRewardLocal(battle.gameplayHistoryId,
                                                                 player.GetUserData()->CurrentPlayLevel(), _listIdX2);
    if (!result.IsOk()) return base::Log("[PopupResultVictory][Offline x2] rejected — {}", base::EnumName(result.Code));
    player.UpdateProperty(result.Property);
    ShowReceived();
    battle.EndgameHistory().OnExtraReward(true);
}

void DoubledRewardOffer::ShowReceived() {
    _doubled = true;
    onClaimed.Raise();
    _reward2XPopup->UpdateUIDataRewards(_listRewardsX2);
    HapticFeedbackController::Instance()->PlayLightVibration();
    _reward2XPopup->GetNode()->SetActive(true);
}

}  // namespace game
