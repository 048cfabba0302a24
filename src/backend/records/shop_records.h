// Purchases on the wire. The list of offers is a list of ShopDataResponse.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/records/common_records.h"
#include "backend/records/flexible_time.h"
#include "base/json.h"
#include "base/strings.h"
#include "core/player/shop_data.h"

namespace game {

struct PurchaseItemExtraData {
    std::string store;
    base::Json receiptData;  // as the store gives it, a text or an object
    FIELDS(store, receiptData);
};

struct PurchaseItemRequest {
    int itemId = 0;
    std::optional<PurchaseItemExtraData> ext;
    FIELDS(itemId, ext);
};

struct PurchaseItemResponse {
    std::string status;
    std::optional<UserProperty> userProperty;
    FIELDS(status, userProperty);

    // A purchase was made only when the reply says so and brings the balances after it; one that says anything else,
    // or nothing, made none that the game could show.
    bool Credited() const { return base::ToUpper(base::Trim(status)) == "SUCCESS" && userProperty.has_value(); }
};

// The answer to a store order sent for crediting: status "SUCCESS" (in any case) when the back end accepted it, the
// payment's id, which the once-only credit is keyed by, and what it grants.
struct PurchaseItemV5Response {
    std::string status;
    std::int64_t paymentTransactionId = 0;
    base::Json grantedItems;
    std::optional<bool> firstPurchaseBonus;
    FIELDS(status, paymentTransactionId, grantedItems, firstPurchaseBonus);
};

struct PurchaseItemReceiptData {
    std::string productID;
    std::string orderID;
    std::string transactionID;
    std::string packageName;
    std::string purchaseToken;
    FlexibleTime purchaseDate;
    std::string purchaseState;
    FIELDS(productID, orderID, transactionID, packageName, purchaseToken, purchaseDate, purchaseState);
};

}  // namespace game
