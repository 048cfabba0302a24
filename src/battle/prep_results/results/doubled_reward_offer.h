// The victory panel's offer to pay this win's rewards a second time for an ad. It sits on the offer's button.
#pragma once

#include "battle/prep_results/results/popup_result_reward.h"

namespace game {

class DoubledRewardOffer : public engine::Component {
public:
    FIELDS(_reward2XPopup);

    Event<> onClaimed;

    void Add(const MissionDetail& paidMission);
    std::vector<LevelReward> Granted() const;  // this win's rewards, twice over once the ad has paid
    // The win was not saved: there is nothing to double, and the offer goes. Answers the missions that it held.
    std::vector<int> Withdraw();

    void Start() override;

private:
    void OnClickRewardX2Ads();
    void SendAPIX2Reward();
    void ShowReceived();

    Ref<PopupResultReward> _reward2XPopup;
    std::vector<LevelReward> _listRewardsX2;
    RewardAmounts _listRewardsX2Tracking;
    std::vector<int> _listIdX2;
    bool _isShowAdsReward = false;  // an ad is running, or has paid
    bool _doubled = false;
};

}  // namespace game
