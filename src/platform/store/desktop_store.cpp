#include "platform/store/desktop_store.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <set>

#include "base/calendar.h"
#include "base/disk_full.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/random.h"
#include "base/written.h"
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

// What a damaged file still holds: each order whose record can be read whole, and whether anything else in it held
// something (a record cut short or garbled, bytes that are no record), so that an order may have been lost.
struct Salvage {
    std::vector<KeptOrder> orders;
    bool lostSome = false;
};

bool IsWhole(const KeptOrder& kept) {
    return !kept.transactionId.empty() && !kept.productId.empty();
}

bool IsKnown(const std::vector<KeptOrder>& orders, const std::string& transactionId) {
    return std::ranges::any_of(orders, [&](const KeptOrder& each) { return each.transactionId == transactionId; });
}

// The end of the JSON object that opens the text, or 0 when it is cut short.
std::size_t ObjectEnd(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    bool escaped = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted) {
            quoted = escaped || c != '"';
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return at + 1;
        }
    }
    return 0;
}

// An order's record starts with its transaction id, which no text inside a record can look like (its quotes would be
// escaped), so that damage to one order, or between two, leaves the others readable. Whatever is neither one of them
// nor what holds them together ("[", "]", commas and spaces) held something that is lost.
Salvage ReadableOrders(std::string_view text) {
    constexpr std::string_view kStart = R"({"transactionId")";
    Salvage salvage;
    std::string rest;
    std::size_t start = text.find(kStart);
    rest += text.substr(0, start);
    while (start != std::string_view::npos) {
        const std::size_t next = text.find(kStart, start + 1);
        const std::string_view segment = text.substr(start, next == std::string_view::npos ? next : next - start);
        start = next;
        const std::size_t end = ObjectEnd(segment);
        std::optional<KeptOrder> kept;
        if (end != 0) {
            try {
                kept = base::FromJsonText<KeptOrder>(segment.substr(0, end));
            } catch (const base::JsonError&) {
                // this one is damaged itself
            }
        }
        if (!kept || !IsWhole(*kept)) {
            rest += segment;
            continue;
        }
        rest += segment.substr(end);
        if (!IsKnown(salvage.orders, kept->transactionId)) salvage.orders.push_back(std::move(*kept));
    }
    std::erase_if(rest, [](char c) { return c == ',' || std::isspace(static_cast<unsigned char>(c)); });
    salvage.lostSome = rest != "[]";
    return salvage;
}

// At most the first `limit` bytes of a regular file, for one too large to read whole; none for anything else.
std::optional<std::string> ReadHead(const std::filesystem::path& path, std::size_t limit) {
    const int file = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    struct stat facts{};
    std::optional<std::string> head;
    if (fstat(file, &facts) == 0 && S_ISREG(facts.st_mode)) {
        head.emplace(limit, '\0');
        std::size_t got = 0;
        while (got < limit) {
            const ssize_t step = read(file, head->data() + got, limit - got);
            if (step < 0 && errno == EINTR) continue;
            if (step <= 0) break;
            got += static_cast<std::size_t>(step);
        }
        head->resize(got);
    }
    close(file);
    return head;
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
        // An order that cannot be kept is not taken: nothing is paid, and the game is told why. A disk that refused it
        // is told of as every refused save is.
        const auto* system = dynamic_cast<const std::system_error*>(&error);
        const std::error_code disk = system ? system->code() : std::error_code();
        const bool full = base::IsRefusedByAFullDisk(error);
        if (full) {
            base::LogWarning("[Store] the order of {} cannot be kept, the disk being full, and is not taken: {}",
                             productId, error.what());
        } else {
            base::LogError("[Store] the order of {} cannot be kept, and is not taken: {}", productId, error.what());
        }
        return NextFrame([self = shared_from_this(), productId, why = std::string(error.what()), disk, full] {
            // The purchase is not taken: the player's action, refused whole.
            if (disk) base::OnWriteRefused().Raise({base::TroubleOf(disk), base::WriteKind::PlayersAction});
            const auto reason =
                full ? StorePurchaseFailureReason::StorageFull : StorePurchaseFailureReason::PurchasingUnavailable;
            if (self->_callbacks.purchaseFailed) self->_callbacks.purchaseFailed({nullptr, productId, reason, why});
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
    StoreConfirmation confirmation{StoreConfirmResult::Confirmed, order->cart.empty() ? "" : order->cart.front(), "",
                                   ""};
    if (std::erase_if(orders, [&](const auto& each) { return each->transactionId == order->transactionId; }) == 0) {
        confirmation = {StoreConfirmResult::Failed, confirmation.productId, "PurchaseMissing", "no such order is open"};
    } else {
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
// and the orders that can still be read from it stay with the store, to be delivered and credited. Where an order may
// have been lost with it, the game is told, so that the player can ask for it. One order twice is one order.
std::vector<StoreOrderPtr> DesktopStore::LoadOrders() {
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
        // Too large to be a queue of orders, or no file at all: only the head of a file is looked at.
        const std::optional<std::string> head = ReadHead(file, kOrdersFileLimit);
        const std::filesystem::path aside = MoveAside(file);
        base::LogError("[Store] the kept orders cannot be read ({}), and are set aside in {}", read.error,
                       aside.string());
        if (!head) return orders;
        TellUnreadable(aside);
        for (const KeptOrder& kept : ReadableOrders(*head).orders) orders.push_back(ToOrder(kept));
        if (!orders.empty()) SaveOrders(orders);
        return orders;
    }
    std::string damage;
    try {
        const auto whole = base::FromJsonText<std::vector<KeptOrder>>(*read.bytes);
        if (std::ranges::all_of(whole, &IsWhole)) {
            std::set<std::string> seen;
            for (const KeptOrder& kept : whole) {
                if (seen.insert(kept.transactionId).second) orders.push_back(ToOrder(kept));
            }
            return orders;
        }
        damage = "an order without its transaction or product";
    } catch (const base::JsonError& error) {
        damage = error.what();
    }
    const std::filesystem::path aside = KeepAside(file, *read.bytes);
    const Salvage salvage = ReadableOrders(*read.bytes);
    for (const KeptOrder& kept : salvage.orders) orders.push_back(ToOrder(kept));
    base::LogError(
        "[Store] the kept orders are damaged ({}); they are kept in {}, and the {} that can still be read stay with "
        "the store{}",
        damage, aside.string(), orders.size(), salvage.lostSome ? "; some could not be read" : "");
    if (salvage.lostSome) TellUnreadable(aside);
    SaveOrders(orders);
    return orders;
}

void DesktopStore::TellUnreadable(const std::filesystem::path& keptIn) {
    NextFrame([self = shared_from_this(), keptIn] {
        if (self->_callbacks.ordersUnreadable) self->_callbacks.ordersUnreadable({keptIn});
    });
}

void DesktopStore::SaveOrders(const std::vector<StoreOrderPtr>& orders) const {
    std::vector<KeptOrder> kept;
    for (const StoreOrderPtr& order : orders) {
        kept.push_back({order->transactionId, order->cart.front(), order->receipt, order->obfuscatedAccountId});
    }
    ReplaceFileDurably(OrdersFile(), base::ToJsonText(kept));
}

}  // namespace platform
