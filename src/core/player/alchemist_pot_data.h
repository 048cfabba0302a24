// The alchemist's brewing pots and what using them costs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/player/reward_list.h"
#include "core/player/user_property.h"

namespace game {

NAMED_ENUM(AlchemistStatusPot, ALCHEMIZED, ALCHEMIZING, UNBLOCKED, BLOCKED);

struct Pot {
    int id = 0;
    std::string status;
    std::string reward;
    int rewardAmount = 0;
    std::int64_t startAlchemizingTime = 0;  // Unix milliseconds
    FIELDS(id, status, reward, rewardAmount, startAlchemizingTime);

    // The alchemist's screen sets these from the two texts.
    AlchemistStatusPot statusEnum{};
    RewardList rewardEnum{};
};

struct BrekAlchemistPotData {
    int unblockCostByFlower = 0;
    int skipAlchemizingCostByFlower = 0;  // for each minute left
    int alchemizeDurationInMins = 0;
    int userWatchAdsTime = 0;
    int startAlchemizingCostByAmber = 0;
    std::vector<Pot> pots;
    FIELDS(unblockCostByFlower, skipAlchemizingCostByFlower, alchemizeDurationInMins, userWatchAdsTime,
           startAlchemizingCostByAmber, pots);

    bool IsAvailable() const { return !pots.empty(); }
    int GetNumberAlchemistSlotUnblocked() const;
    void UpdateAlchemistSlot(int value);  // unblocks the first `value` blocked pots
};

// What is done to a pot; the names travel in the request.
NAMED_ENUM(AlchemistViewActionList, UNBLOCK, START_ALCHEMIZING, STOP_ALCHEMIZING, SKIP_ALCHEMIZING_BY_RESOURCE,
           COLLECT_REWARD);

struct RootDataPotResponse {
    std::optional<Pot> pot;
    std::optional<UserProperty> userProperty;
    FIELDS(pot, userProperty);

    // Not on the wire: the device's own authority answered, and these are the uses of a collected power-up that its
    // store holds after; otherwise the pot's reward is added to those held.
    std::optional<int> usesHeld;
};

}  // namespace game
