// What a store purchase is, and how it settled: the intent a tap buys, the outcome the back end's answer gives, and
// what the reward screen shows of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/named_enum.h"
#include "core/text/language.h"
#include "store/logic/iap_granted_items.h"

namespace game {

// What a tap buys: a base pack, or the running offer of one (which names its event).
struct PurchaseIntent {
    bool IsDiscount = false;
    int ItemId = 0;  // the shop item to credit; for an offer, the offer's own
    std::optional<std::string> EventCode;
    std::string IapProductId;

    static PurchaseIntent ForBase(int itemId, std::string iapProductId) {
        return {false, itemId, std::nullopt, std::move(iapProductId)};
    }
    static PurchaseIntent ForDiscount(int offerItemId, std::string eventCode, std::string iapProductId) {
        return {true, offerItemId, std::move(eventCode), std::move(iapProductId)};
    }
    bool operator==(const PurchaseIntent&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;  // "Base(itemId=3, product=flower.pack.800)"
};

struct IapGrantedItemsSummary {
    static constexpr std::string_view FlowerKey = "flower";
    static constexpr std::string_view RemoveAdsKey = IapGrantedItemsMapper::KeyIsRemoveAds;

    std::int64_t FlowerAmount = 0;
    bool HasRemoveAds = false;

    static IapGrantedItemsSummary From(const IapGrantedItems& items);
};

NAMED_ENUM(IapPurchaseStatus, Success, Failure, Timeout, Error);
NAMED_ENUM(IapPurchasePath, Live, Recovery);

struct IapPurchaseOutcome {
    bool Confirm = false;             // the back end took the purchase, and the store order is confirmed
    bool ShowReward = false;          // this answer credited it now
    bool ShowCongratulation = false;  // the first-purchase bonus applied
    std::int64_t RewardQuantity = 0;  // the flower granted
    bool MarksBonusUsed = false;

    static IapPurchaseOutcome NotSettled() { return {}; }
    bool operator==(const IapPurchaseOutcome&) const = default;
};

namespace IapPurchaseOutcomeRule {
IapPurchaseOutcome Decide(IapPurchaseStatus status, bool fresh, std::optional<bool> firstPurchaseBonus,
                          const IapGrantedItemsSummary& granted, IapPurchasePath path);
}  // namespace IapPurchaseOutcomeRule

namespace ShopAmountText {
inline constexpr std::string_view Format = "0,0";
// "2,500" in English, "2.500" in Portuguese, and never fewer than two digits. Without a language, in the texts' own.
std::string Of(std::int64_t amount, Language language);
std::string Of(std::int64_t amount);
}  // namespace ShopAmountText

}  // namespace game
