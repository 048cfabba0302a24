#include "battle/prep_results/results/popup_result_leaderboard.h"

#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/leaderboard_data.h"
#include "engine/scene/register.h"
#include "rewards/leaderboard/leaderboard_service.h"
#include "ui/sprites/sprite_manager.h"

namespace game {
namespace {

constexpr float kFlagRiseSeconds = 2;

}  // namespace

REGISTER_COMPONENT(PopupResultPlayerRanking);
REGISTER_COMPONENT(ResultLeaderboardCellView);
REGISTER_COMPONENT(PopupResultLeaderboard);

void PopupResultPlayerRanking::SetData(const BrekResultLeaderboardData& data, bool isCurrentPlayer) {
    const bool isUnranked = Economy().Rules().scoresOnDevice && data.rank < 1;
    playerRankingIndexText->SetText(isUnranked ? "" : std::to_string(data.rank));
    playerScoreText->SetNumber(data.score);
    const std::string avatar =
        isCurrentPlayer ? BrekDataManager::Instance()->GetUserData()->GetUserInfo().avatarName : data.avatarName;
    for (const std::string& name : {avatar, avatar + "_lb"}) {
        if (const auto picture = SpriteManager::Instance()->FindSprite(name)) playerAvatarImage->picture = picture;
    }
}

void ResultLeaderboardCellView::SetData(const BrekResultLeaderboardData& data, bool isCurrentPlayer) {
    PopupResultPlayerRanking::SetData(data, isCurrentPlayer);
    playerRankingIndexText->SetNumber(data.rank);
    highlightImage->SetActive(isCurrentPlayer);
    bgImage->picture = data.rank % 2 == 0 ? bg1 : bg2;
    playerNameText->SetPlainText(isCurrentPlayer ? BrekDataManager::Instance()->GetUserData()->NickName()
                                                 : data.nickName);
}

void PopupResultLeaderboard::SetData(const std::optional<CurrentLeaderBoard>& board) {
    if (!board || board->userScoreInfo.empty() || !board->me) return;
    _currentLeaderBoard = board;
    if (Economy().Rules().scoresOnDevice) UpdatePlayerRanking();
}

void PopupResultLeaderboard::Start() {
    flagSkeletonGraphic->Play("Flag_Appear", true);
    After(kFlagRiseSeconds, [this] {
        flagSkeletonGraphic->Play("Flag_Idle", true);
        UpdatePlayerRanking();
    });
}

void PopupResultLeaderboard::UpdatePlayerRanking() {
    if (!_currentLeaderBoard) return;
    playerRanking->GetNode()->SetActive(true);
    playerRanking->SetData(*_currentLeaderBoard->me, true);
    const auto stored = BrekDataManager::Instance()->GetBrekLeaderboardData();
    if (stored->info) stored->SetCurrentLeaderboard(_currentLeaderBoard);
}

}  // namespace game
