#include "battle/prep_results/results/doubled_reward_offer.h"

#include "base/log.h"
#include "battle/core/game_play_manager.h"
#include "battle/prep_results/endgame_history_collector.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/player/mission_data.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "rewards/ads/ads_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

// The ad has been watched, so the offer stays spent. Without an answer the back end may have paid it all the same, and
// the balances show it when they next come.
void ShowRefused(const EconomyRefusal& refusal) {
    const bool late = refusal.kind == EconomyRefusal::Kind::TimedOut;
    BrekPopupManager::Instance()->ShowMessage(Tr(late ? "NOTICE" : "ERROR"),
                                              Tr(late ? "RESULT_DOUBLE_LATE" : "RESULT_DOUBLE_REFUSED"));
}

}  // namespace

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

std::vector<int> DoubledRewardOffer::Withdraw() {
    _isShowAdsReward = true;
    _listRewardsX2.clear();
    _listRewardsX2Tracking.clear();
    GetNode()->SetActive(false);
    return std::exchange(_listIdX2, {});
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

// The balances are taken even if the player has left by then.
void DoubledRewardOffer::SendAPIX2Reward() {
    const BrekGamePlayManager& battle = *BrekGamePlayManager::Instance();
    Economy().DoubleBattleReward(
        {battle.gameplayHistoryId, _listIdX2},
        {.done =
             [offer = Ref(this)](const UserProperty& balances) {
                 EconomyApplier::Apply(balances);
                 if (!offer) return;
                 offer->ShowReceived();
                 if (const BrekGamePlayManager* battle = BrekGamePlayManager::Instance())
                     battle->EndgameHistory().OnExtraReward(true);
             },
         .refused =
             [offer = Ref(this)](const EconomyRefusal& refusal) {
                 LogRefusal(refusal, "[PopupResultVictory] the doubled reward was refused or never answered: {}",
                            refusal.why);
                 if (offer) ShowRefused(refusal);
             }});
}

void DoubledRewardOffer::ShowReceived() {
    _doubled = true;
    onClaimed.Raise();
    _reward2XPopup->UpdateUIDataRewards(_listRewardsX2);
    HapticFeedbackController::Instance()->PlayLightVibration();
    _reward2XPopup->GetNode()->SetActive(true);
}

}  // namespace game
