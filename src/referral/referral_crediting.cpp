/*
 * Fills the empty hooks of the crediting struct with working defaults, then sends a payment
 * through the applier hook and triggers the push only if some group was applied. A hook that the
 * caller set beforehand is kept.
 */
#include "referral/referral_crediting.h"

#include "backend/client/api_utils.h"
#include "backend/push/push_scheduler.h"
#include "core/economy/economy_port.h"
#include "core/player/economy_applier.h"
#include "referral/referral_services.h"

namespace game {
namespace {

// Both forms answer before the call returns.
PendingRewardApplyResult PayThroughThePort(base::WriteKind kind, const std::vector<PendingRewardDto>& groups) {
    PendingRewardApplyResult result;
    // The callback writes into a local by reference, which holds only because the port answers
    // before it returns. An answer that came later would write to a dead variable.
    Economy().PayReferralRewards(kind, groups, {.done = [&result](const ReferralRewardsPaid& paid) {
                                     EconomyApplier::Apply(paid);
                                     result = paid.groups;
                                 }});
    return result;
}

}  // namespace

void ReferralClaimCrediting::EnsureDefaults() {
    if (!PendingApplier) PendingApplier = &PayThroughThePort;
    if (!PushTrigger)
        PushTrigger = [] {
            if (PushScheduler* push = PushScheduler::Instance()) push->SendCoordinatedPush();
        };
    if (!ReauthHook)
        ReauthHook = [] {
            if (APIUtils::OnUnauthorized()) APIUtils::OnUnauthorized()();
        };
    if (!ReachabilityProbe) ReachabilityProbe = &ReferralDeviceIsReachable;
}

PendingRewardApplyResult ReferralClaimCrediting::Credit(base::WriteKind kind,
                                                        const std::vector<PendingRewardDto>& groups) {
    // Runs on each call, so a struct whose hooks were left unset still pays.
    EnsureDefaults();
    PendingRewardApplyResult result = PendingApplier(kind, groups);
    if (result.AnyApplied()) PushTrigger();
    return result;
}

}  // namespace game
