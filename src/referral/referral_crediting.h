// What the referral screens do with the rewards that a claim or a configuration says are owed: pay them through the
// economy port, which pays each group once where the device keeps the books and nothing where the back end does, let
// the applier bring them into the player's state, and push the save when anything was paid.
#pragma once

#include <functional>
#include <vector>

#include "base/written.h"
#include "store/user/pending_reward_dto.h"

namespace game {

struct ReferralClaimCrediting {
    std::function<PendingRewardApplyResult(base::WriteKind, const std::vector<PendingRewardDto>&)> PendingApplier;
    std::function<void()> PushTrigger;
    std::function<void()> ReauthHook;
    std::function<bool()> ReachabilityProbe;
    void EnsureDefaults();
    // Pays them; when anything was paid, the push follows. A claim's reply pays what the player tapped to claim; the
    // configuration's pays what the back end owes them, which they never tapped for.
    PendingRewardApplyResult Credit(base::WriteKind kind, const std::vector<PendingRewardDto>& groups);
};

}  // namespace game
