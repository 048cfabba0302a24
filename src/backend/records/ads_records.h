// How the back end follows each ad that is shown. Networks, types, functions and states travel as the names of the
// enumerations in BrekConstant.
#pragma once

#include <optional>
#include <string>

#include "backend/records/common_records.h"

namespace game {

struct AdsTrackingFirstRequest {
    std::string userId;
    std::string adsNetworkType;
    std::string adsType;
    std::string function;
    std::optional<std::string> rewardItem;
    int rewardAmount = 0;
    std::optional<std::string> customData;
    FIELDS(userId, adsNetworkType, adsType, function, rewardItem, rewardAmount, customData);
};

struct AdsTrackingFirstResponse {
    bool success = false;
    std::string adsUuid;  // names this showing in the updates that follow
    FIELDS(success, adsUuid);
};

struct AdsTrackingUpdateStatusRequest {
    std::string adsUuid;
    std::string adsNetworkType;
    std::string status;
    FIELDS(adsUuid, adsNetworkType, status);
};
using AdsTrackingUpdateStatusResponse = SuccessResponse;

}  // namespace game
