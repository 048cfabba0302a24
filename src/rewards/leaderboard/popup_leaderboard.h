// The weekly leaderboard: this week's ranking or that of one of the three before, the player's own row, the time to the
// reset and the reward of a past week. Open it with TryShow, which asks
// the economy for the week's board first.
#pragma once

#include "backend/records/leaderboard_records.h"
#include "core/economy/economy_port.h"
#include "engine/scene/component.h"
#include "engine/widgets/recycling_list.h"

namespace engine {
class Button;
class Label;
class Toggle;
}  // namespace engine

namespace game {

class BrekPLComponent;
class BrekPLRewardView;

// The parts that a phone and a tablet lay out differently.
struct LeaderboardLayout {
    Ref<Node> content;
    Ref<engine::RecyclingList> list;
    Ref<Node> timeHolder;
    Ref<engine::Label> time;
    Ref<BrekPLComponent> rankMe;
    std::vector<Ref<engine::Toggle>> weeks;  // the three past ones, then the current
    Ref<engine::Button> claim;
    Ref<Node> claimDot;
    Ref<Node> noReward;
    Ref<engine::Button> close;
    FIELDS(content, list, timeHolder, time, rankMe, weeks, claim, claimDot, noReward, close);
};

class BrekPopupLeaderboard : public engine::Component, public engine::ListSource {
public:
    static constexpr int kCurrentWeek = 4;  // 1 to 3 are the past ones

    FIELDS(_phone, _tablet, _rowTemplate, _panelReward, _defaultHeight);

    static void TryShow();

    void OnCloseButtonClicked();
    void OnClickedClaim();
    void OnClickedChangeWeek(int week);

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    int GetNumberOfCells() override;
    float GetCellViewSize(int) override { return _defaultHeight; }
    Node* GetCellView(engine::RecyclingList& list, int index) override;

private:
    void Setup();
    void ShowWeek(int week);
    int GetDisplayedRewardVersion() const;
    void ShowTimeLeft();

    void AskAtTheTurn();
    bool MayAsk() const;
    void AwaitTheBackEndsTurn();
    void FireRefresh();
    void RetryRefresh();
    void OnRefreshFailed();

    void OnClaimRefused(const EconomyRefusal& no);
    void ShowNoReward();

    LeaderboardLayout _phone;
    LeaderboardLayout _tablet;
    std::string _rowTemplate;
    Ref<BrekPLRewardView> _panelReward;
    float _defaultHeight = 140;

    LeaderboardLayout _current;
    int _currentWeek = kCurrentWeek;
    LeaderboardData _shown;
    engine::Job _ticker;
    engine::Job _nextRefresh;  // a retry
    engine::Job _askAgain;     // at the back end's turn, where it gave a week that the device's clock had passed
    engine::Job _noRewardTimer;
    int _refreshRetryAttempts = 0;
    std::optional<std::int64_t> _askedAtTurn;  // the turn, as the device sees it, that the board was last asked for at
    bool _refreshing = false;                  // the board is asked for
    bool _refreshGivenUp = false;  // ten attempts in a row failed: asked no more until the board is opened again
    bool _isClaiming = false;
};

}  // namespace game
