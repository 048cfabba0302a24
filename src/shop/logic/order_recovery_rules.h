// Whose a re-delivered store order is, and which shop item it credits.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/records/shop_config_dto.h"
#include "base/named_enum.h"

namespace game {

// Only Hold keeps an order from being credited.
NAMED_ENUM(OrderAccountMatch, NoToken, Recover, Hold, NoKnownOwner);

namespace OrderAccountRule {
OrderAccountMatch Decide(std::string_view orderToken, const std::vector<std::string>& currentTokens,
                         const std::vector<std::string>& otherKnownTokens, bool accountsKnown);
std::string Normalize(std::string_view token);  // lower case, without blanks, dashes and braces
bool MatchesAny(std::string_view token, const std::vector<std::string>& tokens);
}  // namespace OrderAccountRule

NAMED_ENUM(StoreOrderItemSource, Unknown, ProductIndex, Catalog);

struct StoreOrderItem {
    StoreOrderItemSource Source = StoreOrderItemSource::Unknown;
    int ItemId = 0;     // the shop item credited
    int ArtItemId = 0;  // the one whose picture, name and amount are shown
    bool IsFound() const { return Source != StoreOrderItemSource::Unknown; }
    static StoreOrderItem Unknown() { return {}; }
    bool operator==(const StoreOrderItem&) const = default;
};

namespace StoreOrderItemResolver {
// An offer's product is credited as the offer and shown as its base pack.
StoreOrderItem Resolve(std::string_view iapProductId, const std::vector<ProductIndexEntryDto>* productIndex,
                       const std::function<std::optional<int>(std::string_view)>& catalogItemIdLookup);
const ProductIndexEntryDto* FindIndexEntry(std::string_view iapProductId,
                                           const std::vector<ProductIndexEntryDto>* productIndex);
}  // namespace StoreOrderItemResolver

}  // namespace game
