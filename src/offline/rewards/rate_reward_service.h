// The thank-you for rating the game, paid once for an account.
#pragma once

#include <string>
#include <string_view>

#include "base/named_enum.h"
#include "core/constants.h"

namespace game::RateRewardService {

inline constexpr auto RewardCurrency = BrekConstant::CurrencyType::NECTAR;
inline constexpr int RewardAmount = 500;
inline constexpr const char* ReasonCode = "RATE_REWARD";
NAMED_ENUM(RateRewardResultCode, SUCCESS, HAS_RATED_APP);

// The reward does not depend on the stars.
RateRewardResultCode TryClaimRateReward(int starIndex, std::string_view comment);

}  // namespace game::RateRewardService
