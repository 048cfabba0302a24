// What a store purchase brought, as the reward screen shows it.
#pragma once

#include <cstdint>
#include <string>

#include "store/logic/iap_granted_items.h"

namespace game {

struct IapGrantedItemsSummary {
    static constexpr std::string_view FlowerKey = "flower";
    static constexpr std::string_view RemoveAdsKey = IapGrantedItemsMapper::KeyIsRemoveAds;

    std::int64_t FlowerAmount = 0;
    bool HasRemoveAds = false;

    static IapGrantedItemsSummary From(const IapGrantedItems& items);
};

struct IapPurchaseOutcome {
    std::int64_t RewardQuantity = 0;
};

namespace ShopAmountText {

std::string Of(std::int64_t amount);  // "2,500", and never fewer than two digits

}  // namespace ShopAmountText

}  // namespace game
