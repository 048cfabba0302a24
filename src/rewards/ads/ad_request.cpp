/*
 * Turns a request into the record sent to the back end, with the enums as their names; without
 * user data the player's code is empty.
 */
#include "rewards/ads/ad_request.h"

#include "core/player/data_manager.h"
#include "core/player/user_data.h"

namespace game {

std::string AdRequest::PlacementName() const {
    // The enumerator is spelt NULL_, so its name is written by hand.
    return function == BrekConstant::AdsTrackingFunction::NULL_ ? "NULL" : std::string(base::EnumName(function));
}

AdsTrackingFirstRequest AdRequest::ToRecord(BrekConstant::AdsNetworkType network, BrekConstant::AdsType type) const {
    const auto user = BrekDataManager::Instance()->GetUserData();
    return {user ? user->GetUserInfo().userCode : "",
            std::string(base::EnumName(network)),
            std::string(base::EnumName(type)),
            PlacementName(),
            rewardItem,
            rewardAmount,
            customData};
}

}  // namespace game
