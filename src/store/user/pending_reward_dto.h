// Rewards that the back end owes the device (referral payouts, gifts), and the device's receipts for them.
#pragma once

#include <fmt/format.h>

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

// A tower in a gift from the back end that the player owned already.
struct SkippedTowerGrant {
    std::string RewardSource;
    std::string RewardGroup;
    std::string ItemCode;

    std::string ToString() const {
        return fmt::format("SkippedTowerGrant({}/{}: {})", RewardSource, RewardGroup, ItemCode);
    }
    bool operator==(const SkippedTowerGrant&) const = default;
};

// What paying a list of groups did, by their normal forms.
struct PendingRewardApplyResult {
    std::vector<AppliedRewardGroupDto> AppliedGroups;
    std::vector<AppliedRewardGroupDto>
        RefusedGroups;  // well-formed, but naming something that this build does not know
    std::vector<SkippedTowerGrant> SkippedTowerGrants;

    static PendingRewardApplyResult Empty() { return {}; }
    bool AnyApplied() const { return !AppliedGroups.empty(); }
    bool AnySkipped() const { return !SkippedTowerGrants.empty(); }
};

}  // namespace game
