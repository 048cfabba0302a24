// Which of the reward groups that the back end owes are still to be paid, and what the device tells it was paid.
// The back end offers a group until it sees it in a pushed ledger, so the same group arrives many times.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "store/user/pending_reward_dto.h"

namespace game {

using AppliedRewardGroups = std::vector<AppliedRewardGroupDto>;

namespace PendingRewardPlanner {

inline constexpr char KeySeparator = '\x1f';

// It is named and has items, each with a type, a code and a quantity.
bool IsWellFormed(const PendingRewardDto& group);
std::string MakeKey(std::string_view rewardSource, std::string_view rewardGroup);
std::set<std::string> BuildKeySet(const AppliedRewardGroups& applied);
// The well-formed groups that are not in the ledger, each once.
std::vector<PendingRewardDto> Plan(const std::vector<PendingRewardDto>& pending, const AppliedRewardGroups& applied);

}  // namespace PendingRewardPlanner

namespace PendingRewardPush {

// An empty ledger is left out until it has been reconciled, so that the back end keeps what it knows.
std::optional<AppliedRewardGroups> SectionOrNull(bool hydrated, const AppliedRewardGroups& set);

}  // namespace PendingRewardPush

// These answer the groups in normal form, each once.
namespace PendingRewardSync {

AppliedRewardGroups ReconcileTakeServer(const AppliedRewardGroups& local, const AppliedRewardGroups& echo);
AppliedRewardGroups ReconcilePreserveLocal(const AppliedRewardGroups& local, const AppliedRewardGroups& echo);
void AddAll(const AppliedRewardGroups& source, AppliedRewardGroups& target, std::set<std::string>& seen);

}  // namespace PendingRewardSync

}  // namespace game
