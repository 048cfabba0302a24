/*
 * Fills a row of the ranking, and runs the panel that announces a claimed reward. A row takes its
 * score, rank and reward from the back end's record, but the player's own name and avatar from the
 * data on the device. The panel keeps its caller's action until it is closed.
 */
#include "rewards/leaderboard/leaderboard_cells.h"

#include <fmt/format.h>

#include "core/player/data_manager.h"
#include "core/player/leaderboard_data.h"
#include "engine/scene/register.h"
#include "rewards/reward_screens.h"
#include "ui/popups/system_popup.h"
#include "ui/sprites/sprite_manager.h"

namespace game {
namespace {

constexpr char kDefaultPortrait[] = "img_Bee_Nurse_lb";

// Another player's avatar may be one that this build does not have.
engine::Picture PortraitOf(const std::string& avatarName) {
    // The ranking has its own portraits, named after the avatar with "_lb" added.
    const engine::Picture portrait = SpriteManager::Instance()->FindSprite(avatarName + "_lb");
    return portrait ? portrait : kDefaultPortrait;
}

}  // namespace

REGISTER_COMPONENT(BrekPLComponent);
REGISTER_COMPONENT(BrekPLRewardView);

void BrekPLComponent::Setup(const std::optional<UserScoreInfo>& row, bool isPlayer, int rewardVersion) {
    const auto user = BrekDataManager::Instance()->GetUserData();
    // A missing row stands for the player, whatever isPlayer says.
    const bool isOwn = isPlayer || !row;
    _ownMark->SetActive(isOwn);
    _avatar->picture = PortraitOf(isOwn ? user->GetUserInfo().avatarName : row->avatarName);
    _txtName->SetPlainText(isOwn ? user->NickName() : row->nickName);
    ShowRank(row ? row->rank : 0);
    if (!row) {
        // ShowRank(0) has just hidden the rank's label, which is needed here for the dashes.
        _txtRank->GetNode()->SetActive(true);
        for (const auto& label : {_txtRank, _txtScore, _txtReward}) label->SetText(EMPTY);
        return;
    }
    _txtScore->SetNumber(row->score);
    const int flower =
        BrekDataManager::Instance()->GetBrekLeaderboardData()->GetFlowerRewardByRank(row->rank, rewardVersion);
    // A rank that earns no flower shows the dashes, not a 0.
    flower < 1 ? _txtReward->SetText(EMPTY) : _txtReward->SetNumber(flower);
}

// With three medals, rank 2 lights the second and hides the number, rank 4 shows the number alone,
// and rank 0 shows neither.
void BrekPLComponent::ShowRank(int rank) {
    for (int place = 1; place <= std::ssize(_medals); ++place) _medals[place - 1]->SetActive(place == rank);
    _txtRank->GetNode()->SetActive(rank > std::ssize(_medals));
    _txtRank->SetNumber(rank);
}

// Showing the panel again before it is closed replaces the action, and the earlier one is never
// run.
void BrekPLRewardView::Show(LeaderboardReward reward, Action onClose) {
    GetNode()->SetActive(true);
    _txtRewardNum->SetText(fmt::format("X{}", reward.flower));
    _onClose = std::move(onClose);
    After(RewardScreens::kCelebrationDelaySeconds, &RewardScreens::Celebrate);
}

void BrekPLRewardView::OnClickedClose() {
    PlayButtonSound();
    GetNode()->SetActive(false);
    // The action is taken out before it runs, so it may call Show with a new one, and a second tap
    // finds nothing to run.
    if (const Action onClose = std::exchange(_onClose, {})) onClose();
}

}  // namespace game
