#include "referral/referral_crediting.h"

#include "backend/client/api_utils.h"
#include "backend/push/push_scheduler.h"
#include "backend/push/user_state_appliers.h"
#include "referral/referral_services.h"

namespace game {

void ReferralClaimCrediting::EnsureDefaults() {
    if (!PendingApplier) PendingApplier = &UserStateAppliers::ApplyPendingRewards;
    if (!PushTrigger)
        PushTrigger = [] {
            if (PushScheduler* push = PushScheduler::Instance()) push->SendCoordinatedPush();
        };
    if (!HydrateHook) HydrateHook = &UserStateAppliers::ReloadPlayer;
    if (!ReauthHook)
        ReauthHook = [] {
            if (APIUtils::OnUnauthorized()) APIUtils::OnUnauthorized()();
        };
    if (!ReachabilityProbe) ReachabilityProbe = &ReferralDeviceIsReachable;
}

PendingRewardApplyResult ReferralClaimCrediting::Credit(const std::vector<PendingRewardDto>& groups) {
    EnsureDefaults();
    PendingRewardApplyResult result = PendingApplier(groups);
    if (result.AnyApplied()) {
        PushTrigger();
        HydrateHook();
    }
    return result;
}

}  // namespace game
