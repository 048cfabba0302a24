/*
 * Decides whether a store order may be credited to the current account, and finds the item to
 * credit. Decide compares account tokens in normalized form, while Resolve looks a product up in
 * the index first and in the catalog second. Both work from their arguments alone and keep no
 * state.
 */
#include "shop/logic/order_recovery_rules.h"

#include <cctype>

namespace game {

std::string OrderAccountRule::Normalize(std::string_view token) {
    std::string normal;
    for (const char c : token) {
        // Tokens that differ only in punctuation or case compare equal: "{AB-12}" and "ab12" both
        // become "ab12".
        if (std::isspace(static_cast<unsigned char>(c)) || c == '-' || c == '{' || c == '}') continue;
        normal += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return normal;
}

// The token must already be normalized; only the candidates are normalized here. Blank candidates
// never match.
bool OrderAccountRule::MatchesAny(std::string_view token, const std::vector<std::string>& tokens) {
    for (const std::string& candidate : tokens) {
        const std::string normal = Normalize(candidate);
        if (!normal.empty() && normal == token) return true;
    }
    return false;
}

OrderAccountMatch OrderAccountRule::Decide(std::string_view orderToken, const std::vector<std::string>& currentTokens,
                                           const std::vector<std::string>& otherKnownTokens, bool accountsKnown) {
    const std::string token = Normalize(orderToken);
    if (token.empty()) return OrderAccountMatch::NoToken;
    if (MatchesAny(token, currentTokens)) return OrderAccountMatch::Recover;
    // This must precede the last test: without the full list of accounts, a missing match can't
    // prove that nobody here owns the order.
    if (!accountsKnown) return OrderAccountMatch::Hold;
    return MatchesAny(token, otherKnownTokens) ? OrderAccountMatch::Hold : OrderAccountMatch::NoKnownOwner;
}

const ProductIndexEntryDto* StoreOrderItemResolver::FindIndexEntry(
    std::string_view iapProductId, const std::vector<ProductIndexEntryDto>* productIndex) {
    if (!productIndex) return nullptr;
    const ProductIndexEntryDto* first = nullptr;
    for (const ProductIndexEntryDto& entry : *productIndex) {
        if (entry.iapProductId != iapProductId) continue;
        // An active entry wins even after inactive duplicates; failing that, the first match is
        // used. The pointer refers into the caller's vector.
        if (entry.status == ShopPromotionCodes::ProductActive) return &entry;
        if (!first) first = &entry;
    }
    return first;
}

StoreOrderItem StoreOrderItemResolver::Resolve(
    std::string_view iapProductId, const std::vector<ProductIndexEntryDto>* productIndex,
    const std::function<std::optional<int>(std::string_view)>& catalogItemIdLookup) {
    if (iapProductId.empty()) return StoreOrderItem::Unknown();
    if (const ProductIndexEntryDto* entry = FindIndexEntry(iapProductId, productIndex)) {
        return {StoreOrderItemSource::ProductIndex, entry->itemId, entry->baseItemId.value_or(entry->itemId)};
    }
    // Calling an empty std::function would throw, so a missing lookup is skipped.
    if (catalogItemIdLookup) {
        if (const std::optional<int> id = catalogItemIdLookup(iapProductId))
            return {StoreOrderItemSource::Catalog, *id, *id};
    }
    return StoreOrderItem::Unknown();
}

}  // namespace game
