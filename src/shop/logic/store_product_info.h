// What the platform's store said of one product: not asked yet, on sale with its local price, or not sold.
#pragma once

#include <optional>
#include <string>

#include "backend/records/usd_decimal.h"
#include "base/named_enum.h"

namespace game {

NAMED_ENUM(StoreProductState, Unknown, Available, Missing);

struct StoreProductInfo {
    StoreProductState State = StoreProductState::Unknown;
    std::optional<UsdDecimal> Price;  // the local price as a number; its currency is the store's
    std::optional<std::string> PriceText;

    static StoreProductInfo Unknown() { return {}; }
    static StoreProductInfo Missing() { return {StoreProductState::Missing, {}, {}}; }
    static StoreProductInfo Available(std::optional<UsdDecimal> price, std::optional<std::string> priceText) {
        return {StoreProductState::Available, price, std::move(priceText)};
    }
    // The shop shows a store price only then.
    bool HasStorePrice() const {
        return State == StoreProductState::Available && Price && PriceText && !PriceText->empty();
    }
    std::string ToString() const {
        std::string text(base::EnumName(State));
        return HasStorePrice() ? text + "(" + *PriceText + ")" : text;
    }
    bool operator==(const StoreProductInfo&) const = default;
};

}  // namespace game
