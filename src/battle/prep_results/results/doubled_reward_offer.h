// The victory panel's offer to pay this win's rewards a second time for an ad. It sits on the offer's button.
#pragma once

#include "battle/prep_results/results/popup_result_reward.h"

namespace game {

class DoubledRewardOffer : public engine::Component {
public:
    FIELDS(_reward2XPopup);

    Event<> onClaimed;

    void Add(const MissionDetail& paidMission);
    const std::vector<LevelReward>& Rewards() const { return _listRewardsX2; }

    void Start() override;

private:
    void OnClickRewardX2Ads();
    void SendAPIX2Reward();
    void ClaimOnDevice();
    void ShowReceived();

    Ref<PopupResultReward> _reward2XPopup;
    std::vector<LevelReward> _listRewardsX2;
    RewardAmounts _listRewardsX2Tracking;
    std::vector<int> _listIdX2;
    bool _isShowAdsReward = false;  // an ad is running, or has paid
};

}  // namespace game
