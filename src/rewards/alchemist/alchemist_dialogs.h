// What opens over the alchemist's pots, one at a time: the question before a pot is unlocked or a brew thrown away, and
// the notice of what was collected.
#pragma once

#include "core/player/reward_list.h"
#include "engine/widgets/button.h"
#include "offline/logic/alchemy_batch_planner.h"
#include "ui/widgets/reward_item.h"

namespace game {

class AlchemistDialogs : public engine::Component {
public:
    FIELDS(_confirm, _txtCost, _btnYes, _stop, _btnStop, _cancelButtons, _receive, _singleReward, _txtRewardName,
           _rewardItemsRow, _rewardItemTemplate, _btnConfirm, _btnOverlay);

    Event<> onNoticeClosed;

    void AskUnlock(int flower, Action onYes);
    void AskStop(Action onYes);
    void ShowReward(RewardList kind, int amount);
    void ShowRewards(const std::vector<ClaimedReward>& rewards);
    void Close() { Open(nullptr); }

    bool IsOpen() const;
    engine::Button* ConfirmButton() const { return (_confirm->IsActiveSelf() ? _btnYes : _btnConfirm).Get(); }

    void OnCreate() override;

private:
    void Open(const Ref<Node>& dialog);
    void OpenNotice(bool isBatch);
    void Answer(bool yes);
    void CloseNotice();

    Ref<Node> _confirm;
    Ref<engine::Label> _txtCost;
    Ref<engine::Button> _btnYes;
    Ref<Node> _stop;
    Ref<engine::Button> _btnStop;
    std::vector<Ref<engine::Button>> _cancelButtons;
    Ref<Node> _receive;
    Ref<RewardRevealItem> _singleReward;
    Ref<engine::Label> _txtRewardName;
    Ref<Node> _rewardItemsRow;
    std::string _rewardItemTemplate;
    Ref<engine::Button> _btnConfirm, _btnOverlay;

    Action _onYes;
};

}  // namespace game
