// One row of the missions screen, daily or achievement: what to do, how far it has come, what it pays, and one button.
#pragma once

#include "core/player/mission_data.h"
#include "engine/widgets/button.h"
#include "ui/widgets/reward_item.h"

namespace game {

class MissionCell : public engine::Component {
public:
    FIELDS(_btnClaim, _btnGo, _btnGot, _title, _bar, _txtProgress, _txtTarget, _listRewardItem, _rewardTower,
           _goPicture, _claimPicture, _gotPicture, _barPicture, _barLockedPicture, _barLength);

    // Each carries the id of the mission that the cell shows at the tap.
    Event<int> onClaim, onGo, onGot;

    void Show(const MissionData& mission);

    void OnCreate() override;

private:
    void ShowProgress(int done, int target);
    void ShowRewards(const RewardMission& rewards);

    Ref<engine::Button> _btnClaim, _btnGo, _btnGot;
    Ref<engine::Label> _title;
    Ref<engine::Image> _bar;
    Ref<engine::Label> _txtProgress, _txtTarget;
    std::vector<Ref<RewardItem>> _listRewardItem;
    Ref<RewardItem> _rewardTower;
    engine::Picture _goPicture, _claimPicture, _gotPicture, _barPicture, _barLockedPicture;
    float _barLength = 0;

    int _missionId = 0;
};

// A tower that a mission pays.
struct TowerPrize {
    std::string name;  // empty for a tower that this build does not know
    std::string picture;

    static TowerPrize Of(const std::string& towerCode);
};

}  // namespace game
