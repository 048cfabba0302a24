// Pays the reward groups that the back end owes the device. A group is written together with its line in the ledger,
// so it is paid once; one that cannot be paid in full is left alone, and the back end offers it again.
// Only the store changes: the caller brings the player's state up to date.
#pragma once

#include "base/written.h"
#include "offline/logic/pending_reward_planner.h"
#include "offline/towers/tower_grant.h"

namespace game {

namespace PendingRewardApplier {

inline constexpr std::string_view ItemTypeCurrency = "CURRENCY";
inline constexpr std::string_view ItemTypeFreeSpin = "FREE_SPIN";
inline constexpr std::string_view ItemTypePowerup = "POWERUP";
inline constexpr std::string_view ItemTypeTower = "TOWER";

// What one group adds up to.
struct ResolvedCredit {
    std::vector<std::pair<std::string, std::int64_t>> Currencies;  // by currency name
    std::int64_t FreeSpin = 0;
    std::vector<std::pair<std::string, std::int64_t>> Powerups;
    std::vector<std::string> Towers;
    std::vector<std::string> SkippedTowers;  // owned already

    bool TouchesProperty() const { return !Currencies.empty() || FreeSpin != 0; }
};

// Each pays as a write of the kind its caller says: a reward that the back end owes and pays by itself is a write
// aside, one that the player claimed is their action.

// Takes what PendingRewardPlanner::Plan answered: it does not look at the ledger itself.
PendingRewardApplyResult Apply(base::WriteKind kind, const std::vector<PendingRewardDto>& groups);
// Pays those of the groups that the ledger does not hold yet, and says so in the log under `operation`.
PendingRewardApplyResult PayUnpaid(base::WriteKind kind, const std::vector<PendingRewardDto>& pending,
                                   std::string_view operation, std::string_view how = "");
// PayUnpaid, but nothing until the save's ledger has been reconciled with the back end's since the save was opened,
// and nothing while no save is open: a group paid against a ledger that the back end has not squared could be paid
// twice.
PendingRewardApplyResult PayOwed(base::WriteKind kind, const std::vector<PendingRewardDto>& pending);
std::optional<ResolvedCredit> TryResolve(const PendingRewardDto& group);
void ApplyResolvedCredit(base::WriteKind kind, const AppliedRewardGroupDto& identity, const ResolvedCredit& credit);

}  // namespace PendingRewardApplier

}  // namespace game
