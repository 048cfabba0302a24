// The referral programme's side of the conversation with the back end: the requests, the answers that are not part of
// the player's state, the status words inside them, the times it accepts, and the tables that turn the back end's error
// words into the outcomes the screens act on. The back end decides every outcome; these only read them.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/records/referral_config_body.h"
#include "backend/records/referral_records.h"
#include "base/named_enum.h"

namespace game {

struct EnterCodeRequest {
    std::string code;
    FIELDS(code);
};

struct JoinMissionUpdateDto {
    std::string missionCode;
    std::string status;
    FIELDS(missionCode, status);
};

struct EnterCodeResponse {
    std::optional<ReferredByDto> referredBy;  // never missing on success, by the contract
    std::vector<JoinMissionUpdateDto> joinMissionsUpdated;
    FIELDS(referredBy, joinMissionsUpdated);
};

struct ReferralBadgeFlagsDto {
    bool joinRewardsUnclaimed = false;
    bool activityPointsUnclaimed = false;
    bool inviteMissionsUnclaimed = false;
    FIELDS(joinRewardsUnclaimed, activityPointsUnclaimed, inviteMissionsUnclaimed);
};

struct HomeBadgeResponse {
    std::optional<ReferralBadgeFlagsDto> referral = ReferralBadgeFlagsDto();
    FIELDS(referral);

    ReferralBadgeFlagsDto ReferralOrEmpty() const { return referral.value_or(ReferralBadgeFlagsDto()); }
};

struct ReferralJoinMissionStatus {
    static constexpr std::string_view Locked = "LOCKED", Claimable = "CLAIMABLE", Claimed = "CLAIMED";
};
using ReferralActivityMilestoneStatus = ReferralJoinMissionStatus;
struct ReferralInviteMissionStatus {
    static constexpr std::string_view Locked = "LOCKED", Claimable = "CLAIMABLE";
};

struct ReferralAnalyticsValues {
    static constexpr char LocationMainMenu[] = "MAIN_MENU";
    static constexpr char LocationReferralCenter[] = "REFERRAL_CENTER";
    static constexpr char ClaimTypeJoin[] = "join";
    static constexpr char ClaimTypeActivityPoints[] = "activity_points";
    static constexpr char ClaimTypeInviteMissions[] = "invite_missions";
};

using ReferralUtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

// ISO-8601 in UTC, "Z" or an offset, and up to three digits of a second, which are kept to the millisecond.
struct ReferralTimestamps {
    static std::optional<ReferralUtcTime> TryParseUtc(std::string_view value);
};

// The times of the records, none when they are missing or do not read.
inline std::optional<ReferralUtcTime> TryGetUnlockedAtUtc(const JoinMissionDto& mission) {
    return ReferralTimestamps::TryParseUtc(mission.unlockedAt);
}
inline std::optional<ReferralUtcTime> TryGetClaimedAtUtc(const JoinMissionDto& mission) {
    return ReferralTimestamps::TryParseUtc(mission.claimedAt);
}
inline std::optional<ReferralUtcTime> TryGetClaimedAtUtc(const ActivityMilestoneDto& milestone) {
    return ReferralTimestamps::TryParseUtc(milestone.claimedAt);
}
inline std::optional<ReferralUtcTime> TryGetAttributedAtUtc(const InvitedUserDto& user) {
    return ReferralTimestamps::TryParseUtc(user.attributedAt);
}
inline std::optional<ReferralUtcTime> TryGetAttributedAtUtc(const ReferredByDto& referredBy) {
    return ReferralTimestamps::TryParseUtc(referredBy.attributedAt);
}

NAMED_ENUM(ReferralEnterCodeOutcome, Success, InvalidCode, SelfReferral, AlreadyReferred, Restricted, Unavailable,
           SessionExpired, Unknown, NoResponse);
NAMED_ENUM(ReferralClaimOutcome, Success, NotClaimable, NotFound, NotReferred, RewardNotGrantable, SessionExpired,
           Unknown, NoResponse);
NAMED_ENUM(ReferralActivityClaimOutcome, Success, MilestoneNotFound, NotEnoughReferrals, RewardNotGrantable,
           SessionExpired, Unknown, NoResponse);
NAMED_ENUM(ReferralInviteClaimOutcome, Success, AlreadyClaimed, ClaimCountStale, MissionNotFound, RewardNotGrantable,
           BadRequest, SessionExpired, Unknown, NoResponse);

struct ReferralEnterCodeErrors {
    static ReferralEnterCodeOutcome Resolve(std::string_view error);
    static bool IsTerminal(ReferralEnterCodeOutcome outcome);
};

struct ReferralClaimErrors {
    static ReferralClaimOutcome Resolve(std::string_view error);
    static bool IsStaleLadder(ReferralClaimOutcome outcome);
};

struct ReferralActivityClaimErrors {
    static ReferralActivityClaimOutcome Resolve(std::string_view error);
    static bool IsStaleLadder(ReferralActivityClaimOutcome outcome);
    static bool ShouldReloadTab(ReferralActivityClaimOutcome outcome);
};

struct ReferralInviteClaimStatuses {
    static ReferralInviteClaimOutcome Resolve(std::string_view status);
};

struct ReferralInviteClaimErrors {
    static ReferralInviteClaimOutcome ResolveHttp(int httpStatus);
    static bool ShouldReloadTab(ReferralInviteClaimOutcome outcome);
    static bool IsFinalPaidAnswer(ReferralInviteClaimOutcome outcome);
    static bool ShouldGiveUpCachedConfig(ReferralInviteClaimOutcome outcome);
};

}  // namespace game
