// The victory panel. Before it shows, it judges the level's missions and reports the win. Then:
//
//     the win animation -> a mini-game's unlock, if any -> new slots, if any -> the rewards and the buttons
#pragma once

#include "battle/prep_results/results/result_panel.h"
#include "core/player/level_map_info.h"

namespace game {

class DoubledRewardOffer;
class FirstVictoryHint;
class PopupResultLeaderboard;
class PopupResultMissionReward;
class SlotUnlockShow;

class PopupResultVictory : public ResultPanel {
public:
    FIELDS_WITH_BASE(ResultPanel, _missionReward, _popupResultLeaderboard, _btnX2Reward, _unlockSlot, _tutorialLevel1,
                     _victoryContinueButton);

    PopupResultVictory();

    // The callback runs however the send ends, except when a new sign-in takes over.
    void SendWinData(std::shared_ptr<LevelDetail> levelDetail, Action callback);
    void SetData();                                 // before the panel is shown
    std::vector<LevelReward> GetItemShare() const;  // what this win paid, doubled by an ad too

    void Start() override;

private:
    std::vector<int> SetMissionDataAndCheckPassMissions(LevelDetail& level);
    void Send(const EndGameRequest& request, const Action& callback);
    void ApplySlotReward(const std::optional<LevelSlotReward>& reward);
    void ShowWinNotSaved();

    void OnTapToContinue() override;
    bool StartMiniGameUnlock();
    void ShowNewSlots();
    void OnClickVictoryNextButton();
    bool ShouldReturnToMainMenuForUnlockTutorial() const;

    std::vector<Ref<PopupResultMissionReward>> _missionReward;
    Ref<PopupResultLeaderboard> _popupResultLeaderboard;
    Ref<DoubledRewardOffer> _btnX2Reward;
    Ref<SlotUnlockShow> _unlockSlot;
    Ref<FirstVictoryHint> _tutorialLevel1;
    Ref<engine::Button> _victoryContinueButton;

    std::shared_ptr<LevelDetail> _levelDetail;        // as this battle found it, its first wins marked
    std::optional<LevelSlotReward> _levelSlotReward;  // won, and still to be shown
    bool _isShowUnlockMiniGame = false;
};

}  // namespace game
