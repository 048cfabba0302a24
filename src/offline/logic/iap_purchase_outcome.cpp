/*
 * Reduces the items granted for a store purchase to a flower amount and an ad-removal flag, then
 * decides from that summary, the status and two flags what the client confirms and shows. From
 * makes the summary that Decide reads, and neither keeps anything between calls. Purchase intents
 * get a hash and a log text here, and reward amounts their grouped digits.
 */
#include "offline/logic/iap_purchase_outcome.h"

#include <fmt/format.h>

#include <functional>

#include "core/text/number_grouping.h"
#include "core/text/texts.h"
#include "store/logic/clamped_math.h"

namespace game {

std::size_t PurchaseIntent::Hash() const {
    constexpr std::size_t kStep = 397;
    const auto text = [](const std::optional<std::string>& value) {
        return value ? std::hash<std::string>{}(*value) : 0;
    };
    // Mixes in the same four fields that equality compares, so equal intents hash alike; a missing
    // event code counts as 0.
    std::size_t hash = IsDiscount ? 1 : 0;
    hash = (hash * kStep) ^ static_cast<std::size_t>(ItemId);
    hash = (hash * kStep) ^ text(EventCode);
    hash = (hash * kStep) ^ std::hash<std::string>{}(IapProductId);
    return hash;
}

std::string PurchaseIntent::ToString() const {
    if (!IsDiscount) return fmt::format("Base(itemId={}, product={})", ItemId, IapProductId);
    return fmt::format("Discount(itemId={}, eventCode={}, product={})", ItemId, EventCode.value_or(""), IapProductId);
}

IapGrantedItemsSummary IapGrantedItemsSummary::From(const IapGrantedItems& items) {
    IapGrantedItemsSummary summary;
    for (const auto& [key, amount] : items) {
        // An ad-removal key with amount 0 therefore grants nothing.
        if (amount < 1) continue;
        summary.HasRemoveAds |= IapGrantedItemsMapper::Matches(key, RemoveAdsKey);
        // Several matching flower entries add up rather than replace one another.
        if (IapGrantedItemsMapper::Matches(key, FlowerKey))
            summary.FlowerAmount = AddClamped(summary.FlowerAmount, amount);
    }
    return summary;
}

// Every accepted answer that grants no ad removal, fresh or not, uses up the first-purchase bonus.
IapPurchaseOutcome IapPurchaseOutcomeRule::Decide(IapPurchaseStatus status, bool fresh,
                                                  std::optional<bool> firstPurchaseBonus,
                                                  const IapGrantedItemsSummary& granted, IapPurchasePath /*path*/) {
    if (status != IapPurchaseStatus::Success) return IapPurchaseOutcome::NotSettled();
    // A repeated answer (fresh false) is still confirmed and still carries its quantity, but shows
    // no reward. An unknown bonus counts as none.
    return {.Confirm = true,
            .ShowReward = fresh,
            .ShowCongratulation = fresh && !granted.HasRemoveAds && firstPurchaseBonus.value_or(false),
            .RewardQuantity = granted.FlowerAmount,
            .MarksBonusUsed = !granted.HasRemoveAds};
}

std::string ShopAmountText::Of(std::int64_t amount, Language language) {
    return GroupedCount(amount, language);
}

std::string ShopAmountText::Of(std::int64_t amount) {
    return Of(amount, TextLanguage());
}

}  // namespace game
