// What the ad network hands to our back end with a reward, so that it can tell what the ad was watched for.
#pragma once

#include <string>

#include "backend/records/ads_records.h"

namespace game {

// The record as JSON, absent members as null, in URL-safe Base64 without padding.
std::string AdVerificationData(const AdsTrackingFirstRequest& record);

}  // namespace game
