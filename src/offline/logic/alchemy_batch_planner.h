// The sums behind the alchemist's "start all" and "claim all" buttons.
#pragma once

#include <string>
#include <vector>

namespace game {

struct ClaimedReward {
    int RewardKey = 0;  // the screen's kind of reward
    int Amount = 0;

    bool operator==(const ClaimedReward&) const = default;
};

namespace AlchemyBatchPlanner {

std::vector<int> SelectIndices(const std::vector<bool>& eligible);
bool HasAny(const std::vector<bool>& eligible);
int AffordableCount(int startableCount, int costPerSlot, int balance);
bool CanAffordStartAll(int startableCount, int costPerSlot, int balance, int& totalCost);
// Merging sums the amounts of each kind, in the order in which the kinds first appear.
std::vector<ClaimedReward> BuildClaimedRewards(const std::vector<ClaimedReward>& claimed, bool merge);

}  // namespace AlchemyBatchPlanner

namespace RewardAmountFormatter {

inline std::string Format(int amount) {
    return "x" + std::to_string(amount);
}

}  // namespace RewardAmountFormatter

}  // namespace game
