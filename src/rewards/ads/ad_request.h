// What an ad is shown for: where it was offered, and what it pays.
#pragma once

#include <optional>
#include <string>

#include "backend/records/ads_records.h"
#include "core/constants.h"

namespace game {

struct AdRequest {
    BrekConstant::AdsTrackingFunction function{};
    std::optional<std::string> rewardItem;
    int rewardAmount = 0;
    std::optional<std::string> customData;
    std::string adContextDetail;

    std::string PlacementName() const;
    AdsTrackingFirstRequest ToRecord(BrekConstant::AdsNetworkType network, BrekConstant::AdsType type) const;
};

}  // namespace game
