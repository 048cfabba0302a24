/*
 * Fills one mission row from the mission's data: picture, the button that fits its status, title,
 * progress bar and rewards. Show drives it all and sets each part anew, so a cell can be shown
 * again for another mission. It also remembers the mission's id, which the button handlers from
 * OnCreate pass on through the cell's events.
 */
#include "rewards/missions/mission_cell.h"

#include "core/reward_icons.h"
#include "core/text/texts.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "engine/scene/register.h"

namespace game {
namespace {

constexpr Color kTitleColor{0.365f, 0.118f, 0.051f, 1};
constexpr float kShortestSlicedBar = 0.04f;  // below this its two round ends would overlap

// "999", "1.5K"
std::string ShortAmount(int amount) {
    // Whole division cuts and does not round: 1999 gives 1 and 19 % 10 = 9, so "1.9K", and 1000
    // gives "1.0K".
    return amount > 999 ? fmt::format("{}.{}K", amount / 1000, amount / 100 % 10) : std::to_string(amount);
}

}  // namespace

REGISTER_COMPONENT(MissionCell);

// An unknown code gives an empty prize, which ShowRewards shows as "---". A known tower without a
// translated name falls back to the one in its config.
TowerPrize TowerPrize::Of(const std::string& towerCode) {
    const auto tower = BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(towerCode);
    if (!tower) return {};
    const std::string key = "NAME_" + towerCode;
    return {HasText(key) ? Tr(key) : tower->towerNameUI, tower->fullAvatar};
}

void MissionCell::OnCreate() {
    // The handlers read _missionId at the tap, so subscribing once is enough however often Show
    // changes the mission.
    _btnClaim->onClick.Subscribe(this, [this] { onClaim.Raise(_missionId); });
    _btnGo->onClick.Subscribe(this, [this] { onGo.Raise(_missionId); });
    _btnGot->onClick.Subscribe(this, [this] { onGot.Raise(_missionId); });
}

void MissionCell::Show(const MissionData& mission) {
    const bool isCompleted = mission.statusEnum == MissionDailyAchievementStatus::COMPLETED;
    const bool isCollected = mission.statusEnum == MissionDailyAchievementStatus::COLLECTED;
    _missionId = mission.missionId;
    GetNode()->SetName(fmt::format("Mission{}", _missionId));
    Get<engine::Image>()->picture = isCollected ? _gotPicture : isCompleted ? _claimPicture : _goPicture;
    // A mission that leads nowhere, as finishing all the others, has no Go to offer.
    const bool leadsSomewhere = mission.actionEnum != MissionDailyAchievementAction::NONE;
    _btnGo->GetNode()->SetActive(!isCompleted && !isCollected && leadsSomewhere);
    _btnClaim->GetNode()->SetActive(isCompleted);
    _btnGot->GetNode()->SetActive(isCollected);
    _bar->picture = isCollected ? _barLockedPicture : _barPicture;

    // The back end may serve a mission that is newer than this build.
    const std::string key = fmt::format("MISS_{}", _missionId);
    HasText(key) ? _title->SetKey(key) : _title->SetPlainText(mission.title);
    _title->color = isCollected ? base::kWhite : kTitleColor;

    // Here requireCount is the progress and achivedCount the target. A target of 0 becomes 1, as
    // ShowProgress divides by it; progress 7 of 5 shows as 5/5.
    const int target = mission.achivedCount == 0 ? 1 : mission.achivedCount;
    ShowProgress(std::min(mission.requireCount, target), target);
    ShowRewards(mission.rewards);
}

void MissionCell::ShowProgress(int done, int target) {
    _txtProgress->SetNumber(done);
    _txtTarget->SetText(fmt::format("/{}", target));
    const float share = base::Clamp01(static_cast<float>(done) / static_cast<float>(target));
    // With _barLength 400, a share of 0.5 makes the bar 200 wide and fully filled, while 0.02
    // keeps it 400 wide and fills 0.02 of it.
    const bool isSliced = share > kShortestSlicedBar;
    _bar->fillAmount = isSliced ? 1 : share;
    _bar->GetNode()->SetSize({_barLength * (isSliced ? share : 1), _bar->GetNode()->Size().y});
}

void MissionCell::ShowRewards(const RewardMission& rewards) {
    const bool paysTower = !rewards.towerCode.empty();
    _rewardTower->GetNode()->SetActive(paysTower);
    if (paysTower) {
        const TowerPrize tower = TowerPrize::Of(rewards.towerCode);
        _rewardTower->Icon().picture = tower.picture;
        _rewardTower->Number().SetPlainText(tower.name.empty() ? "---" : tower.name);
    }
    for (size_t i = 0; i < _listRewardItem.size(); ++i) {
        const RewardItem& slot = *_listRewardItem[i];
        // A tower takes the place of the listed rewards, and slots beyond the list's end are
        // switched off.
        const bool isUsed = !paysTower && i < rewards.listReward.size();
        slot.GetNode()->SetActive(isUsed);
        if (!isUsed) continue;
        slot.Icon().picture = BrekUtils::GetIconFromRewardList(rewards.listReward[i].rewardEnum);
        slot.Number().SetText(ShortAmount(rewards.listReward[i].amount));
    }
}

}  // namespace game
