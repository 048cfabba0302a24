/*
 * Fills a mission's icon on a hub card and its row on a result screen from the same MissionData,
 * with shared helpers for the tower's name, the title key and the progress. An icon picks its mark
 * from the player's level first and the mission's status second, then passes a press on to the
 * callback it was given.
 */
#include "minigames/hub/mini_game_mission.h"

#include <algorithm>

#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(MiniGameMission);
REGISTER_COMPONENT(MiniGameMissionComponent);

std::string MissionTitleKey(int missionId) {
    return "MISS_" + std::to_string(missionId);
}

// Here requireCount is the amount done and achivedCount the goal: 3 of 10 gives 0.3, 12 of 10 is
// held at 1, and a goal of 0 gives 0 instead of a division by zero.
float MissionProgress(const MissionData& mission) {
    if (mission.achivedCount <= 0) return 0;
    return std::clamp(static_cast<float>(mission.requireCount) / static_cast<float>(mission.achivedCount), 0.0f, 1.0f);
}

std::string RewardTowerName(const std::string& towerCode) {
    if (const auto towers = BrekDataManager::Instance()->GetTowerData()) {
        if (const auto tower = towers->GetRentTowerDataByCode(towerCode); tower && !tower->name.empty()) {
            return tower->name;
        }
    }
    return Tr("NAME_" + towerCode);
}

void MiniGameMission::SetUp(const ConfigMiniGames::Config& config, const MissionData& missionInfo,
                            OnClicked onClicked) {
    // A card is set up again on later openings and after a claim; without the clear, one press
    // would run the handler several times.
    _btnMission->onClick.Clear();
    _btnMission->onClick.Subscribe(this, &MiniGameMission::OnClickedMission);
    _onClickedComponent = std::move(onClicked);
    _missionInfo = missionInfo;
    for (const Ref<Node>& mark : {_icLocked, _icInProgress, _icNoti, _icChecked}) mark->SetActive(false);
    _imgTower->picture = engine::Picture("ic_" + missionInfo.rewards.towerCode);

    // The level lock goes before the status: below the required level even a COMPLETED mission
    // shows the lock and cannot be pressed.
    if (BrekDataManager::Instance()->GetUserData()->CurrentLevel() < config.RequiredLevel) {
        _icLocked->SetActive(true);
        _btnMission->SetInteractable(false);
        return;
    }
    if (missionInfo.status == "ACTION") {
        _btnMission->SetInteractable(true);
    } else if (missionInfo.status == "COMPLETED") {
        _btnMission->SetInteractable(true);
        _icNoti->SetActive(true);
    } else if (missionInfo.status == "COLLECTED") {
        _icChecked->SetActive(true);
        _btnMission->SetInteractable(false);
    }
}

void MiniGameMission::OnClickedMission() {
    // The light stays on until the hub calls DeactiveIconLight or the icon is set up again.
    _icInProgress->SetActive(true);
    if (_onClickedComponent) _onClickedComponent(*this, GetNode()->Position());
}

void MiniGameMissionComponent::SetUp(const MissionData& missionInfo) {
    _missionInfo = missionInfo;
    const std::string& code = missionInfo.rewards.towerCode;
    if (_txtTowerName) _txtTowerName->SetPlainText(RewardTowerName(code));
    _imgTower->picture = engine::Picture("img_reward_" + code);
    _txtTitle->SetKey(MissionTitleKey(missionInfo.missionId));
    _txtProgress->SetPlainText(std::to_string(missionInfo.requireCount) + "/" +
                               std::to_string(missionInfo.achivedCount));
    _imgProgressBar->fillAmount = MissionProgress(missionInfo);
}

}  // namespace game
