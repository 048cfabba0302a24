// A mission of a mini-game: its round icon on the hub's card (locked, in progress while its popup is open, ready to
// claim, claimed), and its row on the three games' result screens. The pictures are named after the reward tower:
// "ic_" + code on the card, "img_" + code in the popups, "img_reward_" + code on a result row.
#pragma once

#include <functional>

#include "core/config/screen_assets.h"
#include "core/player/mission_data.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace game {

class MiniGameMission final : public engine::Component {
public:
    using OnClicked = std::function<void(MiniGameMission&, Vec2)>;

    FIELDS(_icLocked, _icInProgress, _icNoti, _icChecked, _imgTower, _btnMission);

    void SetUp(const ConfigMiniGames::Config& config, const MissionData& missionInfo, OnClicked onClicked);
    void OnClickedMission();
    void DeactiveIconLight() { _icInProgress->SetActive(false); }
    const MissionData& GetMissionData() const { return _missionInfo; }

private:
    Ref<Node> _icLocked, _icInProgress, _icNoti, _icChecked;
    Ref<engine::Image> _imgTower;
    Ref<engine::Button> _btnMission;
    OnClicked _onClickedComponent;
    MissionData _missionInfo;
};

class MiniGameMissionComponent final : public engine::Component {
public:
    FIELDS(_txtTowerName, _imgTower, _txtTitle, _txtProgress, _imgProgressBar);

    void SetUp(const MissionData& missionInfo);

private:
    Ref<engine::Label> _txtTowerName;  // optional
    Ref<engine::Image> _imgTower;
    Ref<engine::Label> _txtTitle;
    Ref<engine::Label> _txtProgress;
    Ref<engine::Image> _imgProgressBar;
    MissionData _missionInfo;
};

// The rental tower's display name, or the tower's own name when it is not for rent.
std::string RewardTowerName(const std::string& towerCode);
std::string MissionTitleKey(int missionId);         // "MISS_1001"
float MissionProgress(const MissionData& mission);  // 0 to 1

}  // namespace game
