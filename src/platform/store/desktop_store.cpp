#include "platform/store/desktop_store.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/calendar.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/files/own_file.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "engine/text/label.h"
#include "engine/time/timer.h"
#include "engine/widgets/button.h"
#include "platform/device.h"
#include "platform/store/durable_file.h"

namespace platform {
namespace {

constexpr char kNoService[] = "no payment service is connected";
constexpr char kPackageName[] = "com.verdimere.game";
constexpr std::uintmax_t kOrdersFileLimit = 1u << 20;  // some thousands of orders

void NextFrame(base::Action call) {
    engine::DelayedCall(base::Owner::WholeRun(), 0, std::move(call));
}

// What the file keeps of an order.
struct KeptOrder {
    std::string transactionId;
    std::string productId;
    std::string receipt;
    std::string obfuscatedAccountId;
    FIELDS(transactionId, productId, receipt, obfuscatedAccountId);
};

// Each order of a damaged file that can still be read whole. An order's record starts with its transaction id, which
// no text inside a record can look like (its quotes would be escaped), so that damage to one order, or between two,
// leaves the others readable.
std::vector<KeptOrder> ReadableOrders(std::string_view text) {
    constexpr std::string_view kStart = R"({"transactionId")";
    std::vector<KeptOrder> found;
    for (std::size_t start = text.find(kStart); start != std::string_view::npos;) {
        const std::size_t next = text.find(kStart, start + 1);
        const std::string_view record = text.substr(start, next == std::string_view::npos ? next : next - start);
        start = next;
        int depth = 0;
        bool quoted = false;
        bool escaped = false;
        std::size_t end = 0;
        for (std::size_t at = 0; at < record.size() && end == 0; ++at) {
            const char c = record[at];
            if (quoted) {
                quoted = escaped || c != '"';
                escaped = !escaped && c == '\\';
            } else if (c == '"') {
                quoted = true;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}' && --depth == 0) {
                end = at + 1;
            }
        }
        if (end == 0) continue;
        try {
            KeptOrder kept = base::FromJsonText<KeptOrder>(record.substr(0, end));
            const bool known = std::ranges::any_of(
                found, [&](const KeptOrder& each) { return each.transactionId == kept.transactionId; });
            if (!kept.transactionId.empty() && !kept.productId.empty() && !known) found.push_back(std::move(kept));
        } catch (const base::JsonError&) {
            // this one is damaged itself
        }
    }
    return found;
}

StoreOrderPtr ToOrder(const KeptOrder& kept) {
    auto order = std::make_shared<StoreOrder>();
    order->transactionId = kept.transactionId;
    order->cart = {kept.productId};
    order->receipt = kept.receipt;
    order->obfuscatedAccountId = kept.obfuscatedAccountId;
    return order;
}

// The card that stands in for the store's payment sheet, over everything else.
class StoreCard : public engine::Component {
public:
    FIELDS(_text, _pay, _decline, _later);

    void Open(std::shared_ptr<DesktopStore> store, const StoreProduct& product) {
        GetNode()->KeepAcrossScenes();
        _text->SetKey("STORE_CARD_TEXT", {product.localizedTitle, product.localizedPriceText});
        const std::string id = product.definition.id;
        _pay->onClick.Subscribe(this, [this, store, id] { Close([&] { store->Pay(id); }); });
        _decline->onClick.Subscribe(this, [this, store, id] { Close([&] { store->Decline(id); }); });
        _later->onClick.Subscribe(this, [this, store, id] { Close([&] { store->Later(id); }); });
    }

private:
    void Close(const std::function<void()>& answer) {
        if (GetNode()->IsBeingDestroyed()) return;
        GetNode()->SetActive(false);
        GetNode()->Destroy();
        answer();
    }

    base::Ref<engine::Label> _text;
    base::Ref<engine::Button> _pay;
    base::Ref<engine::Button> _decline;
    base::Ref<engine::Button> _later;
};

REGISTER_COMPONENT(StoreCard);

}  // namespace

DesktopStore::DesktopStore(UsdPriceOf usdPriceOf) : _usdPriceOf(std::move(usdPriceOf)) {}

std::filesystem::path DesktopStore::OrdersFile() {
    return Device().dataFolder / "store_orders.json";
}

std::string DesktopStore::ReceiptOf(const std::string& transactionId, const std::string& productId,
                                    const std::string& accountId, std::int64_t purchaseTimeMs) {
    base::JsonObject purchase;
    purchase["orderId"] = transactionId;
    purchase["packageName"] = kPackageName;
    purchase["productId"] = productId;
    purchase["purchaseTime"] = purchaseTimeMs;
    purchase["purchaseState"] = 0;
    purchase["purchaseToken"] = transactionId;
    purchase["obfuscatedAccountId"] = accountId;
    purchase["quantity"] = 1;
    purchase["acknowledged"] = false;
    purchase["testPurchase"] = true;  // nothing was charged, and no signature vouches for it
    base::JsonObject payload;
    payload["json"] = base::JsonText(purchase);
    payload["signature"] = "";
    base::JsonObject receipt;
    receipt["Store"] = "GooglePlay";
    receipt["TransactionID"] = transactionId;
    receipt["Payload"] = base::JsonText(payload);
    return base::JsonText(receipt);
}

void DesktopStore::Initialize(const std::string&, std::function<void(std::string error)> done) {
    NextFrame([done] { done(""); });
}

void DesktopStore::CreateController(StoreCallbacks callbacks) {
    _callbacks = std::move(callbacks);
    _hasController = true;
}

// Once connected, the store delivers every order that was paid and never confirmed.
void DesktopStore::Connect(std::function<void(std::string error)> done) {
    NextFrame([self = shared_from_this(), done] {
        done("");
        std::vector<StoreOrderPtr> orders;
        try {
            orders = self->LoadOrders();
        } catch (const std::exception& error) {
            base::LogError("[Store] the kept orders cannot be looked at now: {}", error.what());
        }
        for (const StoreOrderPtr& order : orders) {
            base::Log("[Store] delivering again the unconfirmed order {} ({})", order->transactionId,
                      order->cart.front());
            if (self->_callbacks.purchasePending) self->_callbacks.purchasePending(order);
        }
    });
}

std::optional<StoreProduct> DesktopStore::Describe(const std::string& id) const {
    const std::optional<std::string> usd = _usdPriceOf ? _usdPriceOf(id) : std::nullopt;
    if (!usd) return std::nullopt;
    StoreProduct product;
    product.definition = {id, StoreProductType::Consumable};
    product.localizedTitle = id;
    product.localizedPrice = *usd;
    product.localizedPriceText = "$" + *usd;
    product.isoCurrencyCode = "USD";
    return product;
}

void DesktopStore::FetchProducts(const std::vector<StoreProductDefinition>& definitions) {
    NextFrame([self = shared_from_this(), definitions] {
        std::vector<StoreProduct> found;
        StoreFetchFailure missing{{}, "the game sells no such product"};
        for (const StoreProductDefinition& definition : definitions) {
            if (std::optional<StoreProduct> product = self->Describe(definition.id)) {
                product->definition.type = definition.type;
                self->_fetched[definition.id] = *product;
                found.push_back(*product);
            } else {
                missing.products.push_back(definition);
            }
        }
        if (!found.empty() && self->_callbacks.productsFetched) self->_callbacks.productsFetched(found);
        if (!missing.products.empty() && self->_callbacks.productsFetchFailed)
            self->_callbacks.productsFetchFailed(missing);
    });
}

std::vector<StoreProduct> DesktopStore::Products() const {
    std::vector<StoreProduct> products;
    for (const auto& [id, product] : _fetched) products.push_back(product);
    return products;
}

std::optional<StoreProduct> DesktopStore::Product(const std::string& id) const {
    const auto found = _fetched.find(id);
    if (found == _fetched.end()) return std::nullopt;
    return found->second;
}

void DesktopStore::Purchase(const std::string& productId) {
    const auto fail = [self = shared_from_this(), productId](StorePurchaseFailureReason reason, std::string details) {
        NextFrame([self, productId, reason, details] {
            if (self->_callbacks.purchaseFailed) self->_callbacks.purchaseFailed({nullptr, productId, reason, details});
        });
    };
    const std::optional<StoreProduct> product = Product(productId);
    if (!product) return fail(StorePurchaseFailureReason::ProductUnavailable, "the product was never fetched");
    if (_cardOpen) return fail(StorePurchaseFailureReason::ExistingPurchasePending, "a purchase is open already");
    _cardOpen = true;
    base::Log("[Store] {}: the purchase of {} is a test, on a card", kNoService, productId);
    NextFrame([self = shared_from_this(), product = *product] {
        engine::Instantiate<StoreCard>("StoreCard")->Open(self, product);
    });
}

void DesktopStore::Pay(const std::string& productId) {
    _cardOpen = false;
    const std::int64_t now = base::UnixNowMs();
    KeptOrder kept;
    kept.transactionId =
        fmt::format("GPA.DESKTOP-{}-{:08x}", now, static_cast<std::uint32_t>(base::CosmeticRandom().Next()));
    kept.productId = productId;
    kept.obfuscatedAccountId = _accountId.value_or("");
    kept.receipt = ReceiptOf(kept.transactionId, productId, kept.obfuscatedAccountId, now);
    const StoreOrderPtr order = ToOrder(kept);
    try {
        std::vector<StoreOrderPtr> orders = LoadOrders();
        orders.push_back(order);
        SaveOrders(orders);  // on the disk before anyone hears of it, so that a crash now loses nothing that was paid
    } catch (const std::exception& error) {
        // An order that cannot be kept is not taken: nothing is paid, and the game is told why.
        base::LogError("[Store] the order of {} cannot be kept, and is not taken: {}", productId, error.what());
        return NextFrame([self = shared_from_this(), productId, why = std::string(error.what())] {
            if (self->_callbacks.purchaseFailed)
                self->_callbacks.purchaseFailed(
                    {nullptr, productId, StorePurchaseFailureReason::PurchasingUnavailable, why});
        });
    }
    base::Log("[Store] the order {} of {} is paid, and kept until it is confirmed", order->transactionId, productId);
    NextFrame([self = shared_from_this(), order] {
        if (self->_callbacks.purchasePending) self->_callbacks.purchasePending(order);
    });
}

void DesktopStore::Decline(const std::string& productId) {
    _cardOpen = false;
    NextFrame([self = shared_from_this(), productId] {
        if (self->_callbacks.purchaseFailed)
            self->_callbacks.purchaseFailed(
                {nullptr, productId, StorePurchaseFailureReason::UserCancelled, "declined"});
    });
}

void DesktopStore::Later(const std::string& productId) {
    _cardOpen = false;
    auto order = std::make_shared<StoreOrder>();
    order->cart = {productId};
    NextFrame([self = shared_from_this(), order = StoreOrderPtr(order)] {
        if (self->_callbacks.purchaseDeferred) self->_callbacks.purchaseDeferred(order);
    });
}

void DesktopStore::Confirm(const StoreOrderPtr& order) {
    if (!order) return;
    std::vector<StoreOrderPtr> orders = LoadOrders();
    const auto kept =
        std::ranges::find(orders, order->transactionId, [](const auto& each) { return each->transactionId; });
    StoreConfirmation confirmation{StoreConfirmResult::Confirmed, order->cart.empty() ? "" : order->cart.front(), "",
                                   ""};
    if (kept == orders.end()) {
        confirmation = {StoreConfirmResult::Failed, confirmation.productId, "PurchaseMissing", "no such order is open"};
    } else {
        orders.erase(kept);
        SaveOrders(orders);
    }
    NextFrame([self = shared_from_this(), confirmation] {
        if (self->_callbacks.purchaseConfirmed) self->_callbacks.purchaseConfirmed(confirmation);
    });
}

void DesktopStore::RestoreTransactions(std::function<void(bool success, std::string error)> done) {
    NextFrame([done] { done(true, ""); });
}

// A file that cannot be read whole is set aside, a copy under a name of its own that no later damage writes over,
// and the orders that can still be read from it stay with the store, to be delivered and credited.
std::vector<StoreOrderPtr> DesktopStore::LoadOrders() const {
    std::vector<StoreOrderPtr> orders;
    const std::filesystem::path file = OrdersFile();
    const base::FileRead read = engine::TryReadOwnFile(file, kOrdersFileLimit);
    if (read.Missing()) return orders;
    if (!read.bytes && !read.unfit) {
        // Not set aside: the orders in it are still to be delivered once it can be read.
        throw std::filesystem::filesystem_error("the kept orders cannot be read now (" + read.error + ")", file,
                                                std::make_error_code(std::errc::io_error));
    }
    if (!read.bytes) {
        const std::filesystem::path aside = MoveAside(file);
        base::LogError("[Store] the kept orders cannot be read ({}), and are set aside in {}", read.error,
                       aside.string());
        return orders;
    }
    try {
        for (const KeptOrder& kept : base::FromJsonText<std::vector<KeptOrder>>(*read.bytes))
            orders.push_back(ToOrder(kept));
        return orders;
    } catch (const base::JsonError& error) {
        const std::filesystem::path aside = KeepAside(file, *read.bytes);
        for (const KeptOrder& kept : ReadableOrders(*read.bytes)) orders.push_back(ToOrder(kept));
        base::LogError(
            "[Store] the kept orders are damaged ({}); they are kept in {}, and the {} that can still be "
            "read stay with the store",
            error.what(), aside.string(), orders.size());
        SaveOrders(orders);
    }
    return orders;
}

void DesktopStore::SaveOrders(const std::vector<StoreOrderPtr>& orders) const {
    std::vector<KeptOrder> kept;
    for (const StoreOrderPtr& order : orders) {
        kept.push_back({order->transactionId, order->cart.front(), order->receipt, order->obfuscatedAccountId});
    }
    ReplaceFileDurably(OrdersFile(), base::ToJsonText(kept));
}

}  // namespace platform
