// The desktop has no payment service, and its store says so. It acts as the Android store for the products the game
// declares, priced in US dollars from the game's catalog. A purchase opens a card that names the test purchase, with
// Pay, Decline and Later; nothing is charged. A paid order is kept in a file of the data folder until the game
// confirms it, and delivered again at every start until then, as a real store does with an order it was not told was
// delivered. Where that file was damaged, the store says so, since the orders it held may be more than it can read.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/store/store_port.h"

namespace platform {

// The catalog's dollar price of a product, as exact digits ("4.99"), or none when the game sells no such product.
using UsdPriceOf = std::function<std::optional<std::string>(const std::string& productId)>;

class DesktopStore : public StorePort, public std::enable_shared_from_this<DesktopStore> {
public:
    explicit DesktopStore(UsdPriceOf usdPriceOf);

    void Initialize(const std::string& environmentName, std::function<void(std::string error)> done) override;
    bool HasController() const override { return _hasController; }
    void CreateController(StoreCallbacks callbacks) override;
    void Connect(std::function<void(std::string error)> done) override;
    void FetchProducts(const std::vector<StoreProductDefinition>& definitions) override;
    std::vector<StoreProduct> Products() const override;
    std::optional<StoreProduct> Product(const std::string& id) const override;
    void Purchase(const std::string& productId) override;
    void Confirm(const StoreOrderPtr& order) override;
    void RestoreTransactions(std::function<void(bool success, std::string error)> done) override;
    void SetObfuscatedAccountId(const std::optional<std::string>& hexToken) override { _accountId = hexToken; }
    void SetAppAccountToken(const std::optional<std::string>&) override {}

    // The card's three answers.
    void Pay(const std::string& productId);
    void Decline(const std::string& productId);
    void Later(const std::string& productId);

    // Where the paid orders wait for their confirmation.
    static std::filesystem::path OrdersFile();
    // The Android form of a receipt: the store's text, whose "Payload" holds a text whose "json" is the purchase.
    static std::string ReceiptOf(const std::string& transactionId, const std::string& productId,
                                 const std::string& accountId, std::int64_t purchaseTimeMs);

private:
    std::vector<StoreOrderPtr> LoadOrders();
    void TellUnreadable(const std::filesystem::path& keptIn);
    void SaveOrders(const std::vector<StoreOrderPtr>& orders) const;
    std::optional<StoreProduct> Describe(const std::string& id) const;

    UsdPriceOf _usdPriceOf;
    StoreCallbacks _callbacks;
    bool _hasController = false;
    bool _cardOpen = false;
    std::map<std::string, StoreProduct> _fetched;
    std::optional<std::string> _accountId;
};

}  // namespace platform
