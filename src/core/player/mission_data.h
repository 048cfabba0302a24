// The daily and achievement missions of the mission screen, the mini-games' missions, and the records that claim them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/player/reward_list.h"
#include "core/player/user_property.h"

namespace game {

NAMED_ENUM(MissionType, DAILY, ACHIEVEMENT);
NAMED_ENUM(MissionDailyAchievementStatus, ACTION, COMPLETED, COLLECTED);
NAMED_ENUM(MissionDailyAchievementAction, GO_UI_GALLERY_TOWER, GO_UI_GALLERY_POWERUP, GO_UI_ALCHEMY, GO_UI_SHOP_TOWER,
           GO_UI_MINI_GAME, GO_UI_LEVEL_MAPS, NONE);

struct RewardMission : CurrencyAmounts {
    std::string towerCode;
    FIELDS_WITH_BASE(CurrencyAmounts, towerCode);

    std::vector<RewardListMission> listReward;

    // Appends the currencies and then the tower to listReward. Call it once for a record.
    void InitDataRewardMission();
};

struct MissionData {
    int missionId = 0;
    std::string title;
    int requireCount = 0;
    int achivedCount = 0;
    std::string status;
    std::string action;
    RewardMission rewards;
    FIELDS(missionId, title, requireCount, achivedCount, status, action, rewards);

    // The mission screens set these from the two texts.
    MissionDailyAchievementStatus statusEnum{};
    MissionDailyAchievementAction actionEnum{};
};

struct MissionGroup {
    bool claimable = false;             // some mission can be claimed
    std::vector<MissionData> missions;  // empty until fetched
    FIELDS(claimable, missions);
};
using BrekDailyMissionData = MissionGroup;
using BrekAchievementMissionData = MissionGroup;

struct BrekMissionData {
    BrekDailyMissionData daily;
    BrekAchievementMissionData achievement;
    FIELDS(daily, achievement);

    MissionGroup* GroupOf(MissionType type);  // null for an unknown type
};

struct BrekUserMissionRewardPortal {
    std::optional<std::vector<MissionData>> MINI_STINGFALL;
    std::optional<std::vector<MissionData>> MINI_HOOPGRUB;
    std::optional<std::vector<MissionData>> MINI_CYCLOPUFF;
    FIELDS(MINI_STINGFALL, MINI_HOOPGRUB, MINI_CYCLOPUFF);
};

struct CheckClaimableMission {
    bool dailyClaimable = false;
    bool achievementClaimable = false;
    FIELDS(dailyClaimable, achievementClaimable);
};

struct ClaimRequest {
    std::vector<int> missionIds;
    std::string missionType;  // a MissionType name
    FIELDS(missionIds, missionType);
};

struct ClaimResponse {
    bool success = false;
    bool claimable = false;  // some mission is still claimable
    std::optional<UserProperty> userProperty;
    FIELDS(success, claimable, userProperty);
};

// Asks for the rewards of a battle's missions to be doubled.
struct ClaimExtraRequest {
    std::int64_t gameplayHistoryId = 0;
    std::vector<int> missionIds;
    FIELDS(gameplayHistoryId, missionIds);
};

}  // namespace game
