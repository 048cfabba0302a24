/*
 * Tells reward groups apart by a key made of their normalized source and group. The planner turns
 * the ledger into a set of such keys and lets through the well-formed groups whose key is new to
 * it. The push and both reconcilers go through AddAll, so that ledgers are cleaned and matched by
 * the same rule as the plan.
 */
#include "offline/logic/pending_reward_planner.h"

#include <algorithm>

#include "base/strings.h"
#include "store/user/snapshot_store.h"

namespace game {

using SnapshotStore::NormalizeRewardKey;

bool PendingRewardPlanner::IsWellFormed(const PendingRewardDto& group) {
    const auto isComplete = [](const RewardItemDto& item) {
        return !base::IsBlank(item.itemType) && !base::IsBlank(item.itemCode) && item.quantity >= 1;
    };
    return !base::IsBlank(group.rewardSource) && !base::IsBlank(group.rewardGroup) && !group.rewardItems.empty() &&
           std::ranges::all_of(group.rewardItems, isComplete);
}

// Without the separator, "ab" with "c" and "a" with "bc" would make the same key, and one group
// would pass for the other.
std::string PendingRewardPlanner::MakeKey(std::string_view rewardSource, std::string_view rewardGroup) {
    return NormalizeRewardKey(rewardSource) + KeySeparator + NormalizeRewardKey(rewardGroup);
}

// AddAll is run for its keys alone and the groups it collects are dropped, so blank ledger entries
// are skipped here just as in a reconcile.
std::set<std::string> PendingRewardPlanner::BuildKeySet(const AppliedRewardGroups& applied) {
    AppliedRewardGroups groups;
    std::set<std::string> keys;
    PendingRewardSync::AddAll(applied, groups, keys);
    return keys;
}

std::vector<PendingRewardDto> PendingRewardPlanner::Plan(const std::vector<PendingRewardDto>& pending,
                                                         const AppliedRewardGroups& applied) {
    std::set<std::string> seen = BuildKeySet(applied);
    std::vector<PendingRewardDto> owed;
    for (const PendingRewardDto& group : pending) {
        // The form is checked first, so that a malformed group doesn't take the key and shut out a
        // well-formed one that follows.
        if (IsWellFormed(group) && seen.insert(MakeKey(group.rewardSource, group.rewardGroup)).second)
            owed.push_back(group);
    }
    return owed;
}

std::optional<AppliedRewardGroups> PendingRewardPush::SectionOrNull(bool hydrated, const AppliedRewardGroups& set) {
    if (set.empty() && !hydrated) return std::nullopt;
    // Merging with an empty echo changes no membership beyond dropping blanks and duplicates; it
    // puts the ledger in normal form.
    return PendingRewardSync::ReconcilePreserveLocal(set, {});
}

AppliedRewardGroups PendingRewardSync::ReconcileTakeServer(const AppliedRewardGroups&,
                                                           const AppliedRewardGroups& echo) {
    return ReconcilePreserveLocal({}, echo);
}

AppliedRewardGroups PendingRewardSync::ReconcilePreserveLocal(const AppliedRewardGroups& local,
                                                              const AppliedRewardGroups& echo) {
    AppliedRewardGroups groups;
    std::set<std::string> seen;
    // Local groups come first in the result, and the echo adds just those whose key is not there
    // yet.
    AddAll(local, groups, seen);
    AddAll(echo, groups, seen);
    return groups;
}

void PendingRewardSync::AddAll(const AppliedRewardGroups& source, AppliedRewardGroups& target,
                               std::set<std::string>& seen) {
    for (const auto& [rewardSource, rewardGroup] : source) {
        if (base::IsBlank(rewardSource) || base::IsBlank(rewardGroup)) continue;
        if (!seen.insert(PendingRewardPlanner::MakeKey(rewardSource, rewardGroup)).second) continue;
        target.push_back({NormalizeRewardKey(rewardSource), NormalizeRewardKey(rewardGroup)});
    }
}

}  // namespace game
