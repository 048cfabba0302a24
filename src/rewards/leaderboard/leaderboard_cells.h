// The pieces of the leaderboard's popup: a row of the ranking, and the panel that shows a claimed reward.
#pragma once

#include "backend/records/leaderboard_records.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace game {

class BrekPLComponent : public engine::Component {
public:
    static constexpr char EMPTY[] = "----";

    FIELDS(_medals, _txtRank, _txtName, _txtScore, _txtReward, _avatar, _ownMark);

    // Without a row it shows the player as not ranked.
    void Setup(const std::optional<UserScoreInfo>& row, bool isPlayer, int rewardVersion);

private:
    void ShowRank(int rank);

    std::vector<Ref<Node>> _medals;  // of the first ranks
    Ref<engine::Label> _txtRank, _txtName, _txtScore, _txtReward;
    Ref<engine::Image> _avatar;
    Ref<Node> _ownMark;
};

class BrekPLRewardView : public engine::Component {
public:
    FIELDS(_txtRewardNum, _close);

    void Show(LeaderboardReward reward, Action onClose = {});

    void OnCreate() override { _close->onClick.Subscribe(this, &BrekPLRewardView::OnClickedClose); }

private:
    void OnClickedClose();

    Ref<engine::Label> _txtRewardNum;
    Ref<engine::Button> _close;
    Action _onClose;
};

}  // namespace game
