// The flag on the victory panel, under which the player sees their rank and score for the week.
#pragma once

#include "backend/records/leaderboard_records.h"
#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "engine/widgets/image.h"

namespace game {

using BrekResultLeaderboardData = UserScoreInfo;

class PopupResultPlayerRanking : public engine::Component {
public:
    FIELDS(playerAvatarImage, playerRankingIndexText, playerScoreText);

    void SetData(const BrekResultLeaderboardData& data, bool isCurrentPlayer);

protected:
    Ref<engine::Image> playerAvatarImage;
    Ref<engine::Label> playerRankingIndexText;
    Ref<engine::Label> playerScoreText;
};

// The same as a row of a list, with the name and a stripe. The template is ResultLeaderboardCell.
class ResultLeaderboardCellView : public PopupResultPlayerRanking {
public:
    FIELDS_WITH_BASE(PopupResultPlayerRanking, bgImage, highlightImage, playerNameText, bg1, bg2);

    void SetData(const BrekResultLeaderboardData& data, bool isCurrentPlayer);

private:
    Ref<engine::Image> bgImage;
    Ref<Node> highlightImage;
    Ref<engine::Label> playerNameText;
    engine::Picture bg1;  // even ranks
    engine::Picture bg2;
};

class PopupResultLeaderboard : public engine::Component {
public:
    FIELDS(playerRanking, flagSkeletonGraphic);

    // A board without rows or without the player changes nothing. Online, the rank waits for the flag.
    void SetData(const std::optional<CurrentLeaderBoard>& board);

    void Start() override;

private:
    void UpdatePlayerRanking();

    Ref<PopupResultPlayerRanking> playerRanking;
    Ref<engine::Rig> flagSkeletonGraphic;
    std::optional<CurrentLeaderBoard> _currentLeaderBoard;
};

}  // namespace game
