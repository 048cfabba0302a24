// The back end's answers in the referral programme.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/records/referral_config_body.h"
#include "store/user/pending_reward_dto.h"

namespace game {

// The three claims, which the back end decides in either mode.
struct ClaimJoinRewardRequest {
    std::string missionCode;
    FIELDS(missionCode);
};

struct ClaimActivityPointsRequest {
    std::string milestoneCode;
    FIELDS(milestoneCode);
};

struct ClaimInviteMissionRequest {
    std::string missionCode;
    int claimCount = 1;
    std::string requestUUID;  // the same for every retry of one tap
    FIELDS(missionCode, claimCount, requestUUID);
};

struct ReferralConfigResponse : ReferralConfigBody {
    std::vector<PendingRewardDto> pendingRewards;
    FIELDS_WITH_BASE(ReferralConfigBody, pendingRewards);
};

struct ReferralJoinRewardsClaimResponse {
    bool granted = false;
    std::optional<PendingRewardDto> pendingReward;
    FIELDS(granted, pendingReward);
};
using ReferralActivityPointsClaimResponse = ReferralJoinRewardsClaimResponse;

struct ReferralInviteMissionClaimResponse {
    std::string status;
    std::string requestUUID;
    std::vector<JoinMissionRewardDto> displayReward;
    std::optional<PendingRewardDto> pendingReward;
    std::optional<InviteMissionStateDto> missionState;
    FIELDS(status, requestUUID, displayReward, pendingReward, missionState);
};

}  // namespace game
