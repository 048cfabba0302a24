// Pays the reward groups that the back end owes the device. A group is written together with its line in the ledger,
// so it is paid once; one that cannot be paid in full is left alone, and the back end offers it again.
// Only the store changes: the caller reloads the player's state.
#pragma once

#include "offline/logic/pending_reward_planner.h"
#include "offline/towers/tower_grant.h"

namespace game {

struct PendingRewardApplyResult {
    AppliedRewardGroups AppliedGroups;
    AppliedRewardGroups RefusedGroups;  // well-formed, but naming something that this build does not know
    std::vector<SkippedTowerGrant> SkippedTowerGrants;

    static PendingRewardApplyResult Empty() { return {}; }
    bool AnyApplied() const { return !AppliedGroups.empty(); }
    bool AnySkipped() const { return !SkippedTowerGrants.empty(); }
};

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

// Takes what PendingRewardPlanner::Plan answered: it does not look at the ledger itself.
PendingRewardApplyResult Apply(const std::vector<PendingRewardDto>& groups);
std::optional<ResolvedCredit> TryResolve(const PendingRewardDto& group);
void ApplyResolvedCredit(const AppliedRewardGroupDto& identity, const ResolvedCredit& credit);

}  // namespace PendingRewardApplier

}  // namespace game
