// The red dots of the referral programme: on the main menu's medallion while anything waits to be claimed, and on each
// tab of the referral centre. The flags come from the back end's home answer, from an accepted configuration, or from
// the client's own recomputation right after a claim; whichever applies last wins.
#pragma once

#include <map>
#include <string>

#include "base/event.h"
#include "referral/logic/referral_session.h"
#include "referral/logic/referral_wire.h"

namespace game {

struct ReferralBadgeFlags {
    bool JoinRewardsUnclaimed = false;
    bool ActivityPointsUnclaimed = false;
    bool InviteMissionsUnclaimed = false;

    static ReferralBadgeFlags None() { return {}; }
    static ReferralBadgeFlags From(const HomeBadgeResponse* response);

    bool MedallionDot() const { return JoinRewardsUnclaimed || ActivityPointsUnclaimed || InviteMissionsUnclaimed; }
    bool JoinRewardsTabDot() const { return JoinRewardsUnclaimed; }
    bool InviteFriendsTabDot() const { return ActivityPointsUnclaimed || InviteMissionsUnclaimed; }
    int Hash() const { return JoinRewardsUnclaimed + 2 * ActivityPointsUnclaimed + 4 * InviteMissionsUnclaimed; }
    std::string ToString() const;
    bool operator==(const ReferralBadgeFlags&) const = default;
};

// At most one home poll a minute; a clock that went back lets the next one through.
class ReferralBadgeThrottle {
public:
    static constexpr double MinimumIntervalSeconds = 60.0;
    bool ShouldCall(double nowSeconds) const {
        return !_called || nowSeconds < _lastCalled || nowSeconds - _lastCalled >= MinimumIntervalSeconds;
    }
    void MarkCalled(double nowSeconds) {
        _called = true;
        _lastCalled = nowSeconds;
    }
    void Reset() { *this = {}; }

private:
    bool _called = false;
    double _lastCalled = 0;
};

class ReferralBadgeState {
public:
    static ReferralBadgeState& Current();
    static ReferralBadgeState& Instance() { return Current(); }

    ReferralBadgeFlags Flags;
    ReferralBadgeThrottle Throttle;
    base::Event<ReferralBadgeFlags> OnChanged;  // after every change of Flags

    void ApplyServerFlags(ReferralBadgeFlags flags) { Set(flags); }
    void ApplyLocalFlags(ReferralBadgeFlags flags) { Set(flags); }
    void Clear() {
        Throttle.Reset();
        Set(ReferralBadgeFlags::None());
    }

private:
    void Set(ReferralBadgeFlags flags);
};

struct ReferralBadgeSourceRule {
    static constexpr bool UsesConfigChannel(bool cacheFlow, bool offlineGateEnabled, bool pushRunning) {
        return cacheFlow && offlineGateEnabled && pushRunning;
    }
};

struct ReferralBadgeFromConfig {
    // The overrides are the session's milestone statuses: a chest claimed just now stays dark.
    static bool TryDerive(const ReferralConfigBody* body, const std::map<std::string, std::string>* milestoneOverrides,
                          ReferralBadgeFlags& flags);
    static bool TryDerive(const ReferralConfigBody* body, ReferralBadgeFlags& flags) {
        return TryDerive(body, nullptr, flags);
    }
};

struct ReferralBadgeRecompute {
    static bool AnyJoinRewardClaimable(const std::map<std::string, std::string>* statusByCode);
    static bool AnyActivityMilestoneClaimable(const std::map<std::string, std::string>* statusByCode);
    static bool AnyInviteMissionPending(const std::map<std::string, ReferralInviteMissionState>* stateByCode);
    static ReferralBadgeFlags WithJoinRewards(ReferralBadgeFlags flags, bool value);
    static ReferralBadgeFlags WithActivityPoints(ReferralBadgeFlags flags, bool value);
    static ReferralBadgeFlags WithInviteMissions(ReferralBadgeFlags flags, bool value);
};

}  // namespace game
