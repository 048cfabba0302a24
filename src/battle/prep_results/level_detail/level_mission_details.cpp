/*
 * Fills one mission row with its title, score and reward items. SetupData keeps a copy of the
 * mission and its level, because the score block is drawn again from them whenever the leaderboard
 * cache reports an update. The rewards are built only in SetupData and do not change with that
 * cache.
 */
#include "battle/prep_results/level_detail/level_mission_details.h"

#include "battle/prep_results/results/mission_text.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/reward_icons.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"
#include "rewards/leaderboard/leaderboard_service.h"
#include "ui/units/unit_card.h"

namespace game {
namespace {

constexpr Color kToDoColor = Color::Rgb(0x613c33);
constexpr Color kDoneColor = Color::Rgb(0x7c7979);
constexpr Color kNoScoreColor{0.5f, 0.5f, 0.5f, 1};

// One reward in the row, made from the template that ShowRewards passes to ShowWidgets.
class ItemLevelReward : public engine::Component {
public:
    FIELDS(_icItem, _txtValue, _tsMaskDone);

    void SetupData(BrekConstant::CurrencyType currency, int amount, bool isCompleted) {
        _icItem->picture = BrekUtils::GetIconByType(currency);
        _txtValue->SetNumber(amount);
        _tsMaskDone->SetActive(isCompleted);
    }

private:
    Ref<engine::Image> _icItem;
    Ref<engine::Label> _txtValue;
    Ref<Node> _tsMaskDone;
};

}  // namespace

REGISTER_COMPONENT(ItemLevelReward);
REGISTER_COMPONENT(LevelMissionDetails);

void LevelMissionDetails::OnCreate() {
    LeaderboardService::OnCacheUpdated().Subscribe(this, &LevelMissionDetails::RefreshScoreBlock);
}

void LevelMissionDetails::SetupData(const MissionDetail& missionDetail, int mapLevel) {
    _mission = missionDetail;
    _mapLevel = mapLevel;
    _txtMissionTitle->SetText(GetRequirementText(missionDetail.missionId, mapLevel));
    // A true taskToComplete means that the mission is still to be done, so ShowRewards negates it
    // to get the completed mark.
    _txtMissionTitle->color = missionDetail.taskToComplete ? kToDoColor : kDoneColor;
    RefreshScoreBlock();
    ShowRewards();
}

void LevelMissionDetails::ShowRewards() {
    std::vector<std::pair<BrekConstant::CurrencyType, int>> rewards;
    for (const LevelReward& reward : _mission->listRewards) {
        const auto currency = base::ParseEnum<BrekConstant::CurrencyType>(reward.currencyType);
        // A currency name that does not parse is dropped before the items are counted: three
        // rewards with one unknown name make two items, not a blank third.
        if (currency) rewards.emplace_back(*currency, reward.rewards);
    }
    const auto items = ShowWidgets<ItemLevelReward>(*_tsContentReward, _itemLevelReward, rewards.size());
    for (std::size_t index = 0; index < rewards.size(); ++index) {
        items[index]->SetupData(rewards[index].first, rewards[index].second, !_mission->taskToComplete);
    }
}

void LevelMissionDetails::RefreshScoreBlock() {
    // The cache can update before SetupData has run, when there is no mission to score yet.
    if (!_mission) return;
    const bool offered = LeaderboardService::IsOffered();
    _txtScoreLeaderBoard->GetNode()->SetActive(offered);
    _scoreIcon->GetNode()->SetActive(offered);
    if (!offered) return;

    // A mission that would not score still shows its number, but greyed, with the icon.
    const bool scores = LeaderboardService::WouldScore(_mapLevel, *_mission);
    _txtScoreLeaderBoard->SetNumber(_mission->scoreInfo.score);
    _txtScoreLeaderBoard->color = scores ? Color{} : kNoScoreColor;
    _scoreIcon->grey = !scores;
}

}  // namespace game
