/*
 * Works out which slots a batch button covers, how many of them the balance pays for, and how the
 * claimed rewards are listed. The functions keep no state and change neither slots nor balance, so
 * the caller carries out the result.
 */
#include "offline/logic/alchemy_batch_planner.h"

#include <algorithm>

#include "base/math.h"

namespace game::AlchemyBatchPlanner {

std::vector<int> SelectIndices(const std::vector<bool>& eligible) {
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(eligible); ++index) {
        if (eligible[index]) indices.push_back(index);
    }
    return indices;
}

bool HasAny(const std::vector<bool>& eligible) {
    return !SelectIndices(eligible).empty();
}

int AffordableCount(int startableCount, int costPerSlot, int balance) {
    // A cost of zero or less means that starting is free, and this also keeps the division below
    // from dividing by zero.
    if (costPerSlot < 1) return startableCount;
    // With 5 slots at 30 each and a balance of 100, 3 can be started. A negative balance gives 0.
    return std::max(0, std::min(startableCount, balance / costPerSlot));
}

bool CanAffordStartAll(int startableCount, int costPerSlot, int balance, int& totalCost) {
    // The product is taken in 64 bits and then clamped, so a huge total cannot wrap round to a
    // small or negative price.
    totalCost = base::ClampToInt(std::int64_t{startableCount} * costPerSlot);
    return balance >= totalCost;
}

std::vector<ClaimedReward> BuildClaimedRewards(const std::vector<ClaimedReward>& claimed, bool merge) {
    if (!merge) return claimed;
    std::vector<ClaimedReward> merged;
    for (const ClaimedReward& reward : claimed) {
        const auto same = std::ranges::find(merged, reward.RewardKey, &ClaimedReward::RewardKey);
        if (same == merged.end()) {
            merged.push_back(reward);
        } else {
            same->Amount += reward.Amount;
        }
    }
    return merged;
}

}  // namespace game::AlchemyBatchPlanner
