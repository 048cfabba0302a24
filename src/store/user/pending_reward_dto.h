// Rewards that the back end owes the device (referral payouts, gifts), and the device's receipts for them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"

namespace game {

struct RewardItemDto {
    std::string itemType;  // CURRENCY, FREE_SPIN, POWERUP or TOWER
    std::string itemCode;
    std::int64_t quantity = 0;

    FIELDS(itemType, itemCode, quantity);
};

// A group is paid whole or not at all, and is known by its source and its name within that source.
struct PendingRewardDto {
    std::string rewardSource;
    std::string rewardGroup;
    std::vector<RewardItemDto> rewardItems;

    FIELDS(rewardSource, rewardGroup, rewardItems);
};

struct AppliedRewardGroupDto {
    std::string rewardSource;
    std::string rewardGroup;

    FIELDS(rewardSource, rewardGroup);

    bool operator==(const AppliedRewardGroupDto&) const = default;
};

}  // namespace game
