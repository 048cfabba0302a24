// The thank-you for rating the game, paid once for an account.
#pragma once

#include <string>
#include <string_view>

#include "core/constants.h"

namespace game::RateRewardService {

inline constexpr auto RewardCurrency = BrekConstant::CurrencyType::NECTAR;
inline constexpr int RewardAmount = 500;
inline constexpr const char* ReasonCode = "RATE_REWARD";
inline constexpr const char* SUCCESS = "SUCCESS";
inline constexpr const char* ERR_HAS_RATED = "HAS_RATED_APP";

// The reward does not depend on the stars.
std::string TryClaimRateReward(int starIndex, std::string_view comment);

}  // namespace game::RateRewardService
