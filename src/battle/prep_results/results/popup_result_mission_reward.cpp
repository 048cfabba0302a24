#include "battle/prep_results/results/popup_result_mission_reward.h"

#include "battle/prep_results/logic/reward_sums.h"
#include "battle/prep_results/results/mission_text.h"
#include "battle/prep_results/results/popup_result_leaderboard.h"
#include "core/player/data_manager.h"
#include "core/reward_icons.h"
#include "engine/scene/register.h"
#include "rewards/leaderboard/leaderboard_service.h"

namespace game {

REGISTER_COMPONENT(ItemResultPopupReward);
REGISTER_COMPONENT(PopupResultMissionReward);

void PopupResultMissionReward::SetData(MissionDetail& mission, bool forceCompleted) {
    const int level = BrekDataManager::Instance()->GetUserData()->CurrentPlayLevel();
    GetNode()->SetActive(true);
    _redeemStatus->SetIsOn(forceCompleted || !mission.taskToComplete);
    _missionText->SetText(GetRequirementText(mission.missionId, level));
    ShowScore(mission, forceCompleted, level);
    ShowRewards(mission);
}

void PopupResultMissionReward::ShowScore(MissionDetail& mission, bool forceCompleted, int level) {
    const bool scores = LeaderboardService::WouldScore(level, mission, forceCompleted);
    _missonScoreText->GetNode()->Parent()->SetActive(LeaderboardService::IsOffered());
    _missonScoreText->SetNumber(mission.scoreInfo.score);
    _missonScoreText->color = scores ? Color::Rgb(0xffffff) : _color;
    if (!mission.oneTimeReward) return;
    _starImage->grey = !scores;
    mission.scoreInfo.allowCollect = false;  // the back end's word on it is spent
}

void PopupResultMissionReward::ShowRewards(const MissionDetail& mission) {
    const std::vector<RewardSum> rewards = SumByCurrency(mission.listRewards);
    for (std::size_t i = 0; i < listItemResultPopupReward.size(); ++i) {
        ItemResultPopupReward& slot = *listItemResultPopupReward[i];
        slot.GetNode()->SetActive(i < rewards.size());
        if (i >= rewards.size()) continue;
        slot.requardImage->picture = BrekUtils::GetIconByType(rewards[i].currency);
        slot.requardText->SetNumber(rewards[i].amount);
        slot.completeBG->SetActive(!mission.taskToComplete);
        if (!mission.taskToComplete) _missionText->color = _color;
    }
}

}  // namespace game
