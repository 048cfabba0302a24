/*
 * Turns reward groups into store writes, one whole group at a time. PayOwed checks that the save
 * is ready and passes to PayUnpaid, which has the planner sift the groups against the ledger and
 * gives the rest to Apply. Apply first resolves a group into a ResolvedCredit and only then writes
 * it, so an item that cannot be resolved stops its group before the first write.
 */
#include "offline/rewards/pending_reward_applier.h"

#include "base/log.h"
#include "offline/logic/powerup_catalog.h"
#include "offline/powerups/powerup_service.h"
#include "store/logic/clamped_math.h"
#include "store/logic/stored_balances.h"
#include "store/user/snapshot_store.h"

namespace game::PendingRewardApplier {
namespace {

using SnapshotStore::NormalizeRewardKey;

// An owned tower still resolves, so it does not hold back the rest of its group; it goes to
// SkippedTowers to be reported. Any verdict other than owned or grantable refuses the whole group.
bool ResolveTower(const std::string& code, std::int64_t quantity, const PendingRewardDto& group,
                  ResolvedCredit& credit) {
    const TowerGrantCode verdict = TowerGrant::Classify(code);
    if (verdict == TowerGrantCode::AlreadyOwned) {
        credit.SkippedTowers.push_back(code);
        return true;
    }
    if (verdict != TowerGrantCode::Granted) return false;
    if (quantity > 1) {
        base::LogWarning(
            "[PendingRewardApplier] QVT-5994 — TOWER line '{}' in group '{}' carries quantity {}. A tower unlock is "
            "permanent and has no stack, so it is granted ONCE; check the live-ops reward config.",
            code, NormalizeRewardKey(group.rewardGroup), quantity);
    }
    credit.Towers.push_back(code);
    return true;
}

// Sorts one item into the credit; false means that it cannot be paid and so refuses its group.
// Type and code are normalised first, so the comparisons below work on the normalised text.
bool ResolveItem(const RewardItemDto& item, const PendingRewardDto& group, ResolvedCredit& credit) {
    const std::string type = NormalizeRewardKey(item.itemType);
    const std::string code = NormalizeRewardKey(item.itemCode);
    // A code that IsStoredCurrency rejects falls through to the last branch, where its type is not
    // TOWER, so it is refused.
    if (type == ItemTypeCurrency && IsStoredCurrency(code)) {
        credit.Currencies.emplace_back(code, item.quantity);
    } else if (type == ItemTypeFreeSpin) {
        // Free spins are one number, so several lines add up: 2 and 3 make 5. Currency and
        // power-up lines stay separate entries and are added one by one at the write.
        credit.FreeSpin = AddClamped(credit.FreeSpin, item.quantity);
    } else if (type == ItemTypePowerup && PowerupCatalog::Get(code)) {
        credit.Powerups.emplace_back(code, item.quantity);
    } else {
        return type == ItemTypeTower && ResolveTower(code, item.quantity, group, credit);
    }
    return true;
}

void WarnMalformed(const PendingRewardDto& group) {
    base::LogWarning(
        "[PendingRewardApplier] skipped a MALFORMED pending reward group (rewardSource='{}', rewardGroup='{}', "
        "items={}) — nothing credited, nothing acknowledged; the server will keep re-offering it",
        group.rewardSource, group.rewardGroup, group.rewardItems.size());
}

}  // namespace

// Each group ends in one of three ways: malformed, which is logged and put in neither list;
// refused; or applied. One bad group does not stop those after it.
PendingRewardApplyResult Apply(WriteKind kind, const std::vector<PendingRewardDto>& groups) {
    PendingRewardApplyResult result;
    for (const PendingRewardDto& group : groups) {
        if (!PendingRewardPlanner::IsWellFormed(group)) {
            WarnMalformed(group);
            continue;
        }
        const AppliedRewardGroupDto identity = {NormalizeRewardKey(group.rewardSource),
                                                NormalizeRewardKey(group.rewardGroup)};
        // With no store open a well-formed group counts as refused, without being resolved.
        const std::optional<ResolvedCredit> credit = SnapshotStore::IsOpen() ? TryResolve(group) : std::nullopt;
        if (!credit) {
            result.RefusedGroups.push_back(identity);
            continue;
        }
        ApplyResolvedCredit(kind, identity, *credit);
        result.AppliedGroups.push_back(identity);
        for (const std::string& tower : credit->SkippedTowers) {
            result.SkippedTowerGrants.push_back({identity.rewardSource, identity.rewardGroup, tower});
        }
    }
    return result;
}

PendingRewardApplyResult PayUnpaid(WriteKind kind, const std::vector<PendingRewardDto>& pending,
                                   std::string_view operation, std::string_view how) {
    const PendingRewardApplyResult result =
        Apply(kind, PendingRewardPlanner::Plan(pending, SnapshotStore::ReadAppliedRewardGroups()));
    if (result.AnyApplied()) {
        base::Log("[PushScheduler] {} credited {} pending reward group(s){}", operation, result.AppliedGroups.size(),
                  how);
    }
    if (!result.RefusedGroups.empty()) {
        base::LogWarning(
            "[PushScheduler] {} REFUSED {} pending reward group(s) — unknown item type/code; the server will re-offer "
            "them",
            operation, result.RefusedGroups.size());
    }
    return result;
}

PendingRewardApplyResult PayOwed(WriteKind kind, const std::vector<PendingRewardDto>& pending) {
    if (!SnapshotStore::IsOpen() || pending.empty()) return {};
    if (SnapshotStore::AppliedRewardGroupsHydrated()) return PayUnpaid(kind, pending, "ApplyPendingRewardsSilently");
    base::Log(
        "[PushScheduler] ApplyPendingRewardsSilently skipped — applied-reward-group set not hydrated yet; the debt "
        "replays on the next snapshot pull");
    return {};
}

// The first item that fails drops what was gathered so far. A group without items yields an empty
// credit here, not a refusal.
std::optional<ResolvedCredit> TryResolve(const PendingRewardDto& group) {
    ResolvedCredit credit;
    for (const RewardItemDto& item : group.rewardItems) {
        if (!ResolveItem(item, group, credit)) return std::nullopt;
    }
    return credit;
}

// The credit and the ledger line share one batch. Written apart, a failure after the credit would
// leave the group to be paid again, and one after the ledger line would lose it.
void ApplyResolvedCredit(WriteKind kind, const AppliedRewardGroupDto& identity, const ResolvedCredit& credit) {
    SnapshotStore::WriteBatchInTx(kind, [&](const SaveTransaction& crediting) {
        // A group of towers or power-ups alone skips this mutation.
        if (credit.TouchesProperty()) {
            SnapshotStore::MutatePropertyInTx(crediting, [&](UserPropertyLocal& row) {
                for (const auto& [currency, amount] : credit.Currencies) AddToStoredBalance(row, currency, amount);
                row.FreeSpin = AddClamped(row.FreeSpin, credit.FreeSpin);
            });
        }
        for (const auto& [code, uses] : credit.Powerups) PowerupService::AddUsesToStore(kind, code, uses);
        for (const std::string& tower : credit.Towers) TowerGrant::GrantInTx(kind, tower);
        SnapshotStore::RecordRewardGroupApplied(kind, identity.rewardSource, identity.rewardGroup);
    });
}

}  // namespace game::PendingRewardApplier
