// Rewards as the result screens list them: one entry a currency.
#pragma once

#include <algorithm>
#include <vector>

#include "core/constants.h"
#include "core/player/level_map_info.h"

namespace game {

struct RewardSum {
    BrekConstant::CurrencyType currency;
    int amount;
    bool operator==(const RewardSum&) const = default;
};

// In the order of first appearance. A reward whose name is not a currency is left out.
inline std::vector<RewardSum> SumByCurrency(const std::vector<LevelReward>& rewards) {
    std::vector<RewardSum> sums;
    for (const LevelReward& reward : rewards) {
        const auto currency = base::ParseEnum<BrekConstant::CurrencyType>(reward.currencyType);
        if (!currency) continue;
        auto sum = std::ranges::find(sums, *currency, &RewardSum::currency);
        if (sum == sums.end()) sum = sums.insert(sum, {*currency, 0});
        sum->amount += reward.rewards;
    }
    return sums;
}

}  // namespace game
