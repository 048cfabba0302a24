// The lucky wheel, the daily and come-back rewards, gift codes and the rating reward, on the wire. Currencies are
// CurrencyType names and times are Unix milliseconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/common_records.h"
#include "core/player/reward_list.h"

namespace game {

struct SpinCost {
    std::string currencyType;
    int amount = 0;
    FIELDS(currencyType, amount);
};

struct SpinConfig {
    int slot = 0;
    std::string currencyType;
    int rewardAmount = 0;
    FIELDS(slot, currencyType, rewardAmount);
};

struct LuckyWheelInfoResponse {
    bool freeSpin = false;
    SpinCost spinCost;
    std::int64_t nextTimeSpinByAds = 0;
    std::vector<SpinConfig> spinConfig;
    FIELDS(freeSpin, spinCost, nextTimeSpinByAds, spinConfig);
};

struct LuckyWheelRewardResponse {
    int slot = 0;
    std::int64_t nextTimeSpinByAds = 0;
    std::optional<TotalCurrency> property;
    FIELDS(slot, nextTimeSpinByAds, property);

    // Not on the wire: a free spin that came from a ticket, as the device's own authority tells.
    bool byTicket = false;
};
using LuckyWheelErrorResponse = ErrorResponse;

struct DailyRewardItem {
    std::string currencyType;
    int amount = 0;
    FIELDS(currencyType, amount);
};

// One rung of the daily ladder.
struct DailyRewardData {
    int day = 0;
    DailyRewardItem resource;
    FIELDS(day, resource);
};

struct DailyRewardConfigResponse {
    std::vector<DailyRewardData> dailyRewardData;
    FIELDS(dailyRewardData);
};

struct RewardDetail {
    std::string currencyType;
    int reward = 0;
    int total = 0;
    FIELDS(currencyType, reward, total);
};

struct DailyReward {
    int rewardOfDay = 1;
    std::vector<RewardDetail> detailReward;  // still to be shown to the player
    FIELDS(rewardOfDay, detailReward);
};

struct WelcomeBackReward {
    int nectar = 0;
    int genes = 0;
    int energy = 0;
    int amber = 0;
    int flower = 0;
    int date = 0;  // not 0 while the reward is waiting
    FIELDS(nectar, genes, energy, amber, flower, date);
};

// The day's reward as the device claims it for its popups (not on the wire: the back end pays the day with the
// sign-in, whose reply holds both records): the board's record of the day, and the welcome-back reward paid with it.
struct DayRewardClaim {
    DailyReward daily;
    std::optional<WelcomeBackReward> welcomeBack;
};

struct ResourceReward : CurrencyAmounts {
    std::vector<RewardListMission> listReward;
    FIELDS_WITH_BASE(CurrencyAmounts, listReward);

    void InitDataReward() { AppendRewardLines(listReward); }
};

struct RewardGiftCodeResponse {
    std::optional<ResourceReward> resourceReward;
    std::optional<UserProperty> userProperty;
    FIELDS(resourceReward, userProperty);
};

struct RateUsRequest {
    int index = 0;  // stars
    std::string comment;
    FIELDS(index, comment);
};

struct RateReward {
    int nectar = 0;
    FIELDS(nectar);
};

struct RateRewardResponse {
    std::optional<RateReward> reward;
    std::optional<UserProperty> userProperty;
    FIELDS(reward, userProperty);
};

}  // namespace game
