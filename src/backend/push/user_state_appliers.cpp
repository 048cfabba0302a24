/*
 * Brings the back end's answers into the open save. The ledgers of purchases and rewards already
 * paid are replaced or merged first, then the credits and rewards that are owed are paid against
 * them, and last the player in memory is loaded again from the store. Keep that order when adding
 * a step: paying before the ledgers are settled could pay something twice.
 */
#include "backend/push/user_state_appliers.h"

#include "backend/exchange/user_state_records.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "offline/logic/pending_reward_planner.h"
#include "offline/save/save_loading.h"
#include "offline/shop/iap_service.h"
#include "store/user/snapshot_store.h"

namespace game::UserStateAppliers {
namespace {

bool CanApply() {
    return BrekOfflineModeGate::IsEnabled() && SnapshotStore::IsOpen();
}

// An answer without a snapshot and a snapshot without reward groups both give empty groups, so
// callers need not tell them apart.
AppliedRewardGroups EchoedRewards(const UserStateSnapshotResponse& answer) {
    if (!answer.SnapshotJson) return {};
    return answer.SnapshotJson->AppliedRewardGroups.value_or(AppliedRewardGroups());
}

// The ledgers describe the balances, so they are replaced with them or not at all.
void OverwriteSave(WriteKind kind, const UserStateSnapshotResponse& answer) {
    // The answer must hold a snapshot, which is dereferenced here unchecked; ApplySnapshotResponse
    // makes sure of it.
    SnapshotStore::RunInTransaction(kind, [&] {
        SnapshotStore::OverwriteFromServer(kind, answer.CurrentVersion, ToSnapshotObject(*answer.SnapshotJson));
        // The local groups are read as an argument, before the replacement overwrites them.
        SnapshotStore::ReplaceAppliedRewardGroups(
            PendingRewardSync::ReconcileTakeServer(SnapshotStore::ReadAppliedRewardGroups(), EchoedRewards(answer)));
        SnapshotStore::ReplaceAppliedIapTx(answer.IapInSnapshot);
    });
    SnapshotStore::SetAppliedRewardGroupsHydrated(true);
}

// A purchase that was paid here but not yet pushed must stay in the ledger, or it would be paid again.
void MergePurchaseLedger(const UserStateSnapshotResponse& answer) {
    const std::vector<std::int64_t> local = SnapshotStore::ReadAppliedIapTxIds();
    // The set drops ids known to both sides: 11 and 12 here with 12 and 13 in the answer give 11,
    // 12 and 13.
    std::set<std::int64_t> all(local.begin(), local.end());
    all.insert(answer.IapInSnapshot.begin(), answer.IapInSnapshot.end());
    SnapshotStore::ReplaceAppliedIapTx({all.begin(), all.end()});
}

}  // namespace

void ApplySnapshotResponse(WriteKind kind, const UserStateSnapshotResponse& answer) {
    if (!CanApply()) return;
    // Without a snapshot the balances stay, and only the purchase ledger is brought up to date.
    answer.SnapshotJson ? OverwriteSave(kind, answer) : MergePurchaseLedger(answer);
    std::ranges::for_each(answer.PendingIapCredits, ApplyPendingIapCredit);
    PendingRewardApplier::PayUnpaid(WriteKind::Aside, answer.PendingRewards, "ApplySnapshotResponse", " silently");
    ReloadPlayer();
}

void ApplyIapReplayOnly(const UserStateSnapshotResponse& answer) {
    if (!CanApply()) return;
    MergePurchaseLedger(answer);
    std::ranges::for_each(answer.PendingIapCredits, ApplyPendingIapCredit);
    ApplyPendingRewardReplayOnly(answer);
    // Reloads whatever the rewards did, because the purchase credits before them may have changed
    // the store.
    ReloadPlayer();
}

void ApplyPendingRewardReplayOnly(const UserStateSnapshotResponse& answer) {
    if (!CanApply()) return;
    // Merged before the payment below, which relies on the ledger being reconciled.
    SnapshotStore::MergeAppliedRewardGroups(
        PendingRewardSync::ReconcilePreserveLocal(SnapshotStore::ReadAppliedRewardGroups(), EchoedRewards(answer)));
    SnapshotStore::SetAppliedRewardGroupsHydrated(true);
    if (ApplyPendingRewards(answer.PendingRewards).AnyApplied()) ReloadPlayer();
}

PendingRewardApplyResult ApplyPendingRewards(const std::vector<PendingRewardDto>& pending) {
    // What the back end owes, paid as its answer comes, with no tap of the player's.
    return CanApply() ? PendingRewardApplier::PayOwed(WriteKind::Aside, pending) : PendingRewardApplyResult();
}

void ApplyPendingIapCredit(const PendingIapCredit& credit) {
    if (!CanApply()) return;
    const IapGrantOnceResult result =
        SnapshotStore::ApplyIapGrantOnce(credit.TxId, IapService::ToGrantedList(credit.GrantedItems));
    for (const std::string& key : result.Apply.UnknownKeys) {
        base::LogWarning("[PushScheduler] unknown grantedItems key '{}' (tx {})", key, credit.TxId);
    }
}

void ReloadPlayer() {
    SaveLoading::HydrateFromStore();
}

}  // namespace game::UserStateAppliers
