// The shop's configuration as the back end sends it: the packs on sale and their dollar prices, the timed offers and
// the events they end with, the first-purchase bonus, and which store product credits which shop item.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/records/usd_decimal.h"
#include "base/json.h"

namespace game {

namespace ShopPromotionCodes {
inline constexpr std::string_view CategoryFlower = "FLOWER";
inline constexpr std::string_view CategoryRemoveAds = "REMOVE_ADS";
inline constexpr std::string_view ProductActive = "ACTIVE";
inline constexpr std::string_view ProductHidden = "HIDDEN";
inline constexpr std::string_view ProductDeleted = "DELETED";
inline constexpr std::string_view OfferCheckOk = "OK";
inline constexpr std::string_view OfferCheckOfferEnded = "OFFER_ENDED";
inline constexpr std::string_view OfferCheckItemNotFound = "ITEM_NOT_FOUND";
}  // namespace ShopPromotionCodes

struct FirstPurchaseDto {
    bool eligible = false;
    int multiplier = 0;  // 2 doubles the pack
    bool showLoginPopup = false;
    FIELDS(eligible, multiplier, showLoginPopup);
};

// The bonus as the offer check at a purchase saw it.
struct OfferCheckFirstPurchaseDto {
    bool eligible = false;
    int multiplier = 0;
    FIELDS(eligible, multiplier);
};

struct ShopEventDto {
    std::string eventCode;
    std::string endAt;  // when the event and every offer of it end
    bool showLoginPopup = false;
    std::string bannerKey;
    FIELDS(eventCode, endAt, showLoginPopup, bannerKey);
};

struct OfferDto {
    int itemId = 0;
    std::string iapProductId;
    int discountPercent = 0;
    UsdDecimal priceInUsd;
    std::string eventCode;
    FIELDS(itemId, iapProductId, discountPercent, priceInUsd, eventCode);
};

struct BasePackDto {
    int itemId = 0;  // also the key of its card's picture
    std::string iapProductId;
    std::string shopCategory;
    int quantity = 0;
    UsdDecimal priceInUsd;
    std::optional<OfferDto> offer;
    FIELDS(itemId, iapProductId, shopCategory, quantity, priceInUsd, offer);
};

struct ProductIndexEntryDto {
    int itemId = 0;  // what a purchase of the product credits
    std::string iapProductId;
    std::optional<int> baseItemId;  // an offer's product: the pack whose card stands for it
    std::string status;

    // An offer's own product, which the store must be asked about beside the packs.
    bool IsExtra() const { return baseItemId && !iapProductId.empty() && status == ShopPromotionCodes::ProductActive; }
    FIELDS(itemId, iapProductId, baseItemId, status);
};

struct ShopConfigDto {
    std::string serverTime;
    int ttlSeconds = 0;
    std::optional<FirstPurchaseDto> firstPurchase;
    std::vector<ShopEventDto> events;
    std::vector<BasePackDto> basePacks;
    std::vector<ProductIndexEntryDto> productIndex;
    FIELDS(serverTime, ttlSeconds, firstPurchase, events, basePacks, productIndex);
};

}  // namespace game
