// The state of the referral programme as the back end sends it: who invited the player, whom the player invited, and
// the three ladders of rewards. Times are texts, empty for what has not happened.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"

namespace game {

struct ReferredByDto {
    std::string nickName;
    std::string codeUsed;
    std::string attributedAt;
    FIELDS(nickName, codeUsed, attributedAt);
};

// Used by all three ladders and by the reply to an invite claim, not by the join missions alone,
// so a changed field reaches every one of them.
struct JoinMissionRewardDto {
    std::string itemType;
    std::string itemCode;
    // Wider than the int counts elsewhere in these records; copying it into an int could cut off a
    // large value.
    std::int64_t quantity = 0;
    FIELDS(itemType, itemCode, quantity);
};

struct JoinMissionDto {
    std::string missionCode;
    int triggerLevel = 0;
    int displayOrder = 0;
    std::string status;  // "LOCKED", "CLAIMABLE" or "CLAIMED"
    std::string unlockedAt;
    std::string claimedAt;
    std::vector<JoinMissionRewardDto> rewardItems;
    FIELDS(missionCode, triggerLevel, displayOrder, status, unlockedAt, claimedAt, rewardItems);
};

struct InvitedUserDto {
    std::string nickName;
    int levelId = 0;
    std::string attributedAt;
    std::string avatarName;
    FIELDS(nickName, levelId, attributedAt, avatarName);
};

// Has no status text as JoinMissionDto has. Progress comes from comparing requiredPoints with the
// points in ActivityPointsDto, and a claim shows as a claimedAt that is not empty: 120 points
// against 100 required, with claimedAt empty, is reached but not claimed.
struct ActivityMilestoneDto {
    std::string milestoneCode;
    int requiredPoints = 0;
    int displayOrder = 0;
    std::string claimedAt;
    std::vector<JoinMissionRewardDto> rewardItems;
    FIELDS(milestoneCode, requiredPoints, displayOrder, claimedAt, rewardItems);
};

struct ActivityPointsDto {
    int points = 0;
    std::vector<ActivityMilestoneDto> milestones;
    FIELDS(points, milestones);
};

// Keeps counts where a join mission has a single status, since one claim request can cover several
// rewards through its claimCount.
struct InviteMissionDto {
    std::string missionCode;
    int triggerLevel = 0;
    int displayOrder = 0;
    int completedFriendCount = 0;
    int pendingClaimCount = 0;
    std::vector<JoinMissionRewardDto> rewardItems;
    FIELDS(missionCode, triggerLevel, displayOrder, completedFriendCount, pendingClaimCount, rewardItems);
};

struct InviteMissionsDto {
    int totalInvitedFriends = 0;
    std::vector<InviteMissionDto> missions;
    FIELDS(totalInvitedFriends, missions);
};

// The changing part of an InviteMissionDto, as a claim's reply brings it. Find the mission by
// missionCode and replace only the two counts, because the level, order and rewards are not
// repeated here.
struct InviteMissionStateDto {
    std::string missionCode;
    int completedFriendCount = 0;
    int pendingClaimCount = 0;
    FIELDS(missionCode, completedFriendCount, pendingClaimCount);
};

// Base of ReferralConfigResponse, which adds the pending rewards. The three optional members need
// a check before use, while a list that is empty looks the same as one that was never filled.
struct ReferralConfigBody {
    std::string userReferralCode;
    std::optional<ReferredByDto> referredBy;
    std::vector<JoinMissionDto> joinMissions;
    std::vector<InvitedUserDto> invitedUsers;
    std::optional<ActivityPointsDto> activityPoints;
    std::optional<InviteMissionsDto> inviteMissions;
    FIELDS(userReferralCode, referredBy, joinMissions, invitedUsers, activityPoints, inviteMissions);
};

}  // namespace game
