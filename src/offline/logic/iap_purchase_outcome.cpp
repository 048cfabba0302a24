#include "offline/logic/iap_purchase_outcome.h"

#include <fmt/format.h>

#include "store/logic/clamped_math.h"

namespace game {

IapGrantedItemsSummary IapGrantedItemsSummary::From(const IapGrantedItems& items) {
    IapGrantedItemsSummary summary;
    for (const auto& [key, amount] : items) {
        if (amount < 1) continue;
        summary.HasRemoveAds |= IapGrantedItemsMapper::Matches(key, RemoveAdsKey);
        if (IapGrantedItemsMapper::Matches(key, FlowerKey))
            summary.FlowerAmount = AddClamped(summary.FlowerAmount, amount);
    }
    return summary;
}

std::string ShopAmountText::Of(std::int64_t amount) {
    constexpr int kGroupDigits = 3;
    std::string text = amount < 0 ? fmt::format("{:03}", amount) : fmt::format("{:02}", amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    for (auto at = std::ssize(text) - kGroupDigits; at > firstDigit; at -= kGroupDigits) text.insert(at, ",");
    return text;
}

}  // namespace game
