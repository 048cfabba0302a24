/*
 * Works out which of three kinds of referral reward wait to be claimed, and keeps the result for
 * the dots. The flags can be read from a home response, derived from a configuration body, or
 * recomputed from maps of statuses and counts. The deriving and recomputing functions only return
 * flags; nothing changes on screen until ReferralBadgeState takes them and raises its event.
 */
#include "referral/logic/referral_badges.h"

#include <fmt/format.h>

#include "base/global.h"
#include "base/strings.h"
#include "referral/logic/referral_ladders.h"

namespace game {

ReferralBadgeFlags ReferralBadgeFlags::From(const HomeBadgeResponse* response) {
    if (!response) return None();
    const ReferralBadgeFlagsDto dto = response->ReferralOrEmpty();
    return {dto.joinRewardsUnclaimed, dto.activityPointsUnclaimed, dto.inviteMissionsUnclaimed};
}

std::string ReferralBadgeFlags::ToString() const {
    return fmt::format("ReferralBadgeFlags(join={}, activity={}, invite={})", JoinRewardsUnclaimed,
                       ActivityPointsUnclaimed, InviteMissionsUnclaimed);
}

ReferralBadgeState& ReferralBadgeState::Current() {
    return base::Global<ReferralBadgeState>();
}

// Equal flags return early, so listeners hear of real changes only. Flags is stored before the
// event is raised, so a listener that reads it sees the new value.
void ReferralBadgeState::Set(ReferralBadgeFlags flags) {
    if (flags == Flags) return;
    Flags = flags;
    OnChanged.Raise(flags);
}

bool ReferralBadgeFromConfig::TryDerive(const ReferralConfigBody* body,
                                        const std::map<std::string, std::string>* milestoneOverrides,
                                        ReferralBadgeFlags& flags) {
    // Cleared before the null check, so nothing from an earlier call survives. False means there
    // was no configuration to read; true with no flag set means that nothing in it waits.
    flags = ReferralBadgeFlags::None();
    if (!body) return false;
    for (const JoinMissionDto& mission : body->joinMissions) {
        if (!mission.missionCode.empty() &&
            base::EqualsIgnoreCase(mission.status, ReferralJoinMissionStatus::Claimable))
            flags.JoinRewardsUnclaimed = true;
    }
    if (body->activityPoints) {
        for (const ActivityMilestoneDto& milestone : body->activityPoints->milestones) {
            if (milestone.milestoneCode.empty()) continue;
            if (milestoneOverrides) {
                const auto found = milestoneOverrides->find(milestone.milestoneCode);
                // Only a Claimed override counts; with another status the milestone is still
                // judged by its points. For a milestone of 100 at 120 points with no claimedAt,
                // StatusOf answers Claimable, and the override is what keeps the flag off after a
                // claim.
                if (found != milestoneOverrides->end() && found->second == ReferralJoinMissionStatus::Claimed) continue;
            }
            if (ReferralActivityLadderMapper::StatusOf(&milestone, body->activityPoints->points) ==
                ReferralJoinMissionStatus::Claimable)
                flags.ActivityPointsUnclaimed = true;
        }
    }
    if (body->inviteMissions) {
        for (const InviteMissionDto& mission : body->inviteMissions->missions) {
            if (!mission.missionCode.empty() && mission.pendingClaimCount > 0) flags.InviteMissionsUnclaimed = true;
        }
    }
    return true;
}

namespace {

// A missing map counts as nothing to claim, the same as an empty one.
bool AnyClaimable(const std::map<std::string, std::string>* statusByCode) {
    if (!statusByCode) return false;
    for (const auto& [code, status] : *statusByCode) {
        if (base::EqualsIgnoreCase(status, ReferralJoinMissionStatus::Claimable)) return true;
    }
    return false;
}

}  // namespace

bool ReferralBadgeRecompute::AnyJoinRewardClaimable(const std::map<std::string, std::string>* statusByCode) {
    return AnyClaimable(statusByCode);
}

bool ReferralBadgeRecompute::AnyActivityMilestoneClaimable(const std::map<std::string, std::string>* statusByCode) {
    return AnyClaimable(statusByCode);
}

bool ReferralBadgeRecompute::AnyInviteMissionPending(
    const std::map<std::string, ReferralInviteMissionState>* stateByCode) {
    if (!stateByCode) return false;
    for (const auto& [code, state] : *stateByCode) {
        if (state.PendingClaimCount >= 1) return true;
    }
    return false;
}

// The flags come in by value: the caller's own stay as they were, and the other two flags pass
// through unchanged.
ReferralBadgeFlags ReferralBadgeRecompute::WithJoinRewards(ReferralBadgeFlags flags, bool value) {
    flags.JoinRewardsUnclaimed = value;
    return flags;
}

ReferralBadgeFlags ReferralBadgeRecompute::WithActivityPoints(ReferralBadgeFlags flags, bool value) {
    flags.ActivityPointsUnclaimed = value;
    return flags;
}

ReferralBadgeFlags ReferralBadgeRecompute::WithInviteMissions(ReferralBadgeFlags flags, bool value) {
    flags.InviteMissionsUnclaimed = value;
    return flags;
}

}  // namespace game
