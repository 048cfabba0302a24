// The platform store's billing: the game declares its products, asks for their local prices, buys, and confirms each
// paid order once it has been credited. An order that is paid but not confirmed stays with the store, which delivers
// it again after every start until it is confirmed. Every answer comes through the callbacks, on the main thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/named_enum.h"

namespace platform {

NAMED_ENUM(StoreProductType, Consumable, NonConsumable, Subscription);

// The reasons a purchase fails with; their names travel on as the failure's code.
NAMED_ENUM(StorePurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
           SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, ValidationFailure, StoreNotConnected,
           PurchaseMissing, StorageFull, Unknown);

struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
};

struct StoreProduct {
    StoreProductDefinition definition;
    std::string localizedTitle;
    std::string localizedPriceText;  // "$4.99"
    std::string localizedPrice;      // its number, as exact digits: "4.99"; empty or "0" when unknown
    std::string isoCurrencyCode;
    std::string receipt;  // of a bought non-consumable; empty otherwise
};

struct StoreOrder {
    std::string transactionId;
    std::vector<std::string> cart;               // the product ids bought
    std::string receipt;                         // the store's receipt text of the order
    std::string obfuscatedAccountId;             // Android: the account token stamped before the purchase
    std::optional<std::string> appAccountToken;  // Apple: the same, a GUID
    std::string jwsRepresentation;               // Apple: the signed transaction
};
using StoreOrderPtr = std::shared_ptr<const StoreOrder>;

struct StoreFetchFailure {
    std::vector<StoreProductDefinition> products;
    std::string reason;
};

struct StoreFailedOrder {
    StoreOrderPtr order;  // may be none
    std::string productId;
    StorePurchaseFailureReason reason = StorePurchaseFailureReason::Unknown;
    std::string details;
};

NAMED_ENUM(StoreConfirmResult, Confirmed, Failed, Unknown);

struct StoreConfirmation {
    StoreConfirmResult result = StoreConfirmResult::Unknown;
    std::string productId;
    std::string reason;
    std::string details;
};

// The store's own record of its unconfirmed orders was damaged: some order it held may be one it can no longer read,
// deliver or confirm, which the player can only ask the store for. The damaged record is kept, at `keptIn`.
struct StoreUnreadableOrders {
    std::filesystem::path keptIn;
};

struct StoreCallbacks {
    std::function<void(const std::vector<StoreProduct>&)> productsFetched;
    std::function<void(const StoreFetchFailure&)> productsFetchFailed;
    std::function<void(const StoreOrderPtr&)> purchasePending;
    std::function<void(const StoreFailedOrder&)> purchaseFailed;
    std::function<void(const StoreConfirmation&)> purchaseConfirmed;
    std::function<void(const StoreOrderPtr&)> purchaseDeferred;
    std::function<void(const std::string&)> storeDisconnected;
    std::function<void(const StoreUnreadableOrders&)> ordersUnreadable;
};

class StorePort {
public:
    virtual ~StorePort() = default;

    // Both answer once, on a later frame, with the empty text or what went wrong.
    virtual void Initialize(const std::string& environmentName, std::function<void(std::string error)> done) = 0;
    virtual bool HasController() const = 0;
    virtual void CreateController(StoreCallbacks callbacks) = 0;
    virtual void Connect(std::function<void(std::string error)> done) = 0;

    // Answered through productsFetched or productsFetchFailed, which may come before this returns.
    virtual void FetchProducts(const std::vector<StoreProductDefinition>& definitions) = 0;
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual std::optional<StoreProduct> Product(const std::string& id) const = 0;
    // Answered through purchasePending, purchaseFailed or purchaseDeferred.
    virtual void Purchase(const std::string& productId) = 0;
    // The store forgets the order: it has been delivered. Answered through purchaseConfirmed.
    virtual void Confirm(const StoreOrderPtr& order) = 0;
    virtual void RestoreTransactions(std::function<void(bool success, std::string error)> done) = 0;

    // What the store keeps with every later order, so that a re-delivered order can be told to be this account's.
    virtual void SetObfuscatedAccountId(const std::optional<std::string>& hexToken) = 0;
    virtual void SetAppAccountToken(const std::optional<std::string>& guid) = 0;
};

}  // namespace platform
