// What the referral screens do with the rewards that a claim or a configuration says are owed: credit them through
// the ledger of applied reward groups (which pays each group once, and nothing in online mode or before the ledger has
// been reconciled), then push the save and reload the player.
#pragma once

#include <functional>
#include <vector>

#include "offline/rewards/pending_reward_applier.h"

namespace game {

struct ReferralClaimCrediting {
    std::function<PendingRewardApplyResult(const std::vector<PendingRewardDto>&)> PendingApplier;
    std::function<void()> PushTrigger;
    std::function<void()> HydrateHook;
    std::function<void()> ReauthHook;
    std::function<bool()> ReachabilityProbe;
    void EnsureDefaults();
    // Credits them; when anything was paid, the push and the reload follow.
    PendingRewardApplyResult Credit(const std::vector<PendingRewardDto>& groups);
};

}  // namespace game
