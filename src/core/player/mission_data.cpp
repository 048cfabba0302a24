/*
 * Builds a mission's reward lines and maps a mission type to its group.
 */
#include "core/player/mission_data.h"

namespace game {

void RewardMission::InitDataRewardMission() {
    AppendRewardLines(listReward);
    // A tower's line carries its code and an amount of 0.
    if (!towerCode.empty()) listReward.push_back({RewardList::TOWER, 0, towerCode});
}

MissionGroup* BrekMissionData::GroupOf(MissionType type) {
    switch (type) {
        case MissionType::DAILY: return &daily;
        case MissionType::ACHIEVEMENT: return &achievement;
    }
    return nullptr;
}

}  // namespace game
