// The back end's answers in the referral programme.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/records/referral_config_body.h"
#include "store/user/pending_reward_dto.h"

namespace game {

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
