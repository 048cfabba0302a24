#include "shop/iap_manager.h"

#include <gtest/gtest.h>

#include "backend/client/api_utils.h"
#include "base/event.h"
#include "base/json.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "core/text/texts.h"
#include "offline/shop/iap_service.h"
#include "platform/ports.h"
#include "platform/store/desktop_store.h"
#include "shop/shop_view.h"
#include "store/device/app_meta_store.h"
#include "store/user/snapshot_store.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "support/test_backend.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using support::TestBackend;

constexpr char kV5[] = "/brek/shopping/purchase-v5";
constexpr char kV4[] = "/brek/shopping/purchase-v4";
constexpr char kCredited[] = R"({"status": "SUCCESS", "userProperty": {"flower": 850}})";
constexpr char kPack[] = "flower.pack.400";

// A store that answers at once and does what the test tells it.
class FakeStore : public platform::StorePort {
public:
    void Initialize(const std::string&, std::function<void(std::string)> done) override { done(""); }
    bool HasController() const override { return created; }
    void CreateController(platform::StoreCallbacks given) override {
        callbacks = std::move(given);
        created = true;
    }
    // Delivers again what was paid and never confirmed, before the products are fetched.
    void Connect(std::function<void(std::string)> done) override {
        for (const auto& order : unconfirmed) callbacks.purchasePending(order);
        done("");
    }
    void FetchProducts(const std::vector<platform::StoreProductDefinition>& definitions) override {
        for (const auto& definition : definitions)
            products.push_back({definition, definition.id, "$1", "1", "USD", ""});
        callbacks.productsFetched(products);
    }
    std::vector<platform::StoreProduct> Products() const override { return products; }
    std::optional<platform::StoreProduct> Product(const std::string& id) const override {
        for (const auto& product : products) {
            if (product.definition.id == id) return product;
        }
        return std::nullopt;
    }
    void Purchase(const std::string& productId) override { purchased.push_back(productId); }
    // A store whose disk refuses the confirmation's write keeps the order, and delivers it again.
    void Confirm(const platform::StoreOrderPtr& order) override {
        if (refuseConfirmations)
            throw std::filesystem::filesystem_error("cannot write", "store_orders.json",
                                                    std::make_error_code(std::errc::no_space_on_device));
        confirmed.push_back(order->transactionId);
    }
    void RestoreTransactions(std::function<void(bool, std::string)> done) override { done(true, ""); }
    void SetObfuscatedAccountId(const std::optional<std::string>&) override {}
    void SetAppAccountToken(const std::optional<std::string>&) override {}

    static platform::StoreOrderPtr Order(const std::string& tx, const std::string& product = kPack) {
        auto order = std::make_shared<platform::StoreOrder>();
        order->transactionId = tx;
        order->cart = {product};
        order->receipt = platform::DesktopStore::ReceiptOf(tx, product, "", 0);
        return order;
    }

    platform::StoreCallbacks callbacks;
    bool created = false;
    std::vector<platform::StoreProduct> products;
    std::vector<std::string> purchased;
    std::vector<std::string> confirmed;
    std::vector<platform::StoreOrderPtr> unconfirmed;
    bool refuseConfirmations = false;
};

class IapManagerTest : public support::GameTest {
protected:
    IapManagerTest() {
        BeforeEachStart([this] {
            store = std::make_shared<FakeStore>();
            platform::Provide<platform::StorePort>(store);
        });
    }

    BrekIAPManager& Iap() { return *BrekIAPManager::Instance(); }

    // Taps a pack, and says what the tap heard.
    // Where the back end keeps the books, and its shop lists the pack for money.
    void StartOnlineWithPack() {
        options.settings.offlineMode = false;
        StartOnStage();
        backend.AnswerJson("/brek/shopping/items", R"([{"itemId": 2, "itemName": "Flower", "propertyCode": "flower",
            "shopCategory": "FLOWER", "iapProductId": "flower.pack.400", "priceInFlower": 0, "quantity": 400,
            "iap": true}])");
    }

    // Where the back end keeps the books: the shop open on its flower page, whose first pack is bought through the
    // store's card.
    void OpenTheShopOnlineWithItsCard() {
        options.settings.offlineMode = false;
        backend.AnswerJson("/brek/shopping/items", R"([{"itemId": 1, "itemName": "Flower", "propertyCode": "flower",
            "shopCategory": "FLOWER", "iapProductId": "flower.pack.120", "priceInFlower": 0, "quantity": 120,
            "iap": true}])");
        StartOnStage();
        BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupShop);
        Until("PopupShop/PageFlower/Item1");
        Gone("PopupLoading");
    }

    void Buy(const std::string& product = kPack) {
        Iap().BuyProduct(
            PurchaseIntent::ForBase(2, product),
            [this](const PurchaseItemResponse& reply) {
                heard += "success;";
                if (reply.userProperty) heard += std::to_string(reply.userProperty->flower) + ";";
            },
            [this](std::string code) { heard += code + ";"; }, [this](IapPurchaseOutcome) { heard += "settled;"; },
            nullptr);
    }

    TestBackend& backend = TestBackend::Attach(*this);
    std::shared_ptr<FakeStore> store;
    std::string heard;
};

// A 401 that the re-login takes over, an answer after the client has given up, and none at all: each releases the tap
// as pending, within the watchdog's time, with nothing credited or confirmed.
TEST_F(IapManagerTest, AnAnswerThatDoesNotComeReleasesTheTapWithoutCreditOrConfirmation) {
    StartOnStage();
    BrekOfflineModeGate::SetIsEnabled(true);
    APIUtils::UpdateApiToken("session-token-1");
    int tx = 0;
    for (const char* fixture : {"shop_v5_unauthorized", "shop_v5_late", "shop_v5_silent"}) {
        SCOPED_TRACE(fixture);
        backend.Load(fixture);
        heard.clear();
        Buy();
        EXPECT_TRUE(Iap().LiveOrderAwaitingAnswer());
        const std::string order = "GPA." + std::to_string(++tx);
        store->callbacks.purchasePending(FakeStore::Order(order));
        Wait(BrekIAPManager::AnswerWatchdogSeconds + 1);
        EXPECT_EQ(heard, "PURCHASE_PENDING_RETRY;");
        EXPECT_FALSE(Iap().LiveOrderAwaitingAnswer());
        EXPECT_TRUE(store->confirmed.empty());
        ASSERT_EQ(backend.Received(kV5).size(), static_cast<size_t>(tx));
        EXPECT_EQ(backend.Received(kV5).back().headers.at("x-req-id"), IapService::XReqId(order));
        BrekPopupManager::Instance()->HidePopup(BrekConstant::Popup::PopupMessage);
        Wait(1);
    }
}

// A payment the back end accepted is paid once, by the ledger of applied payments, and counted once for attribution;
// the store's second delivery of the same order pays nothing, counts nothing, and is confirmed.
TEST_F(IapManagerTest, APaymentIsPaidAndCountedOnceHoweverOftenItsOrderComes) {
    Play("given level=3 flower=50\nuntil MainMenu\ngone PopupLoading");
    ASSERT_TRUE(BrekOfflineModeGate::IsEnabled());
    backend.Answer(kV5,
                   {{.body = R"({"status": "SUCCESS", "paymentTransactionId": 77, "grantedItems": {"flower": 800}})"}});
    const auto flower = [] { return BrekDataManager::Instance()->GetUserData()->Flower(); };
    const int events = AppMetaStore::CountMetaEvents();
    Buy();
    store->callbacks.purchasePending(FakeStore::Order("GPA.1"));
    Wait(1);
    EXPECT_EQ(heard, "settled;");
    EXPECT_EQ(flower(), 850);
    EXPECT_EQ(AppMetaStore::CountMetaEvents(), events + 1);

    store->callbacks.purchasePending(FakeStore::Order("GPA.1"));
    Iap().RunPendingRecovery();
    Wait(1);
    EXPECT_EQ(backend.Received(kV5).size(), 2u);
    EXPECT_EQ(flower(), 850);
    EXPECT_EQ(AppMetaStore::CountMetaEvents(), events + 1);
    EXPECT_EQ(store->confirmed, (std::vector<std::string>{"GPA.1", "GPA.1"}));
    EXPECT_EQ(Iap().PendingCount(), 0);
}

// A paid pack whose crediting the full disk refused is still the player's: they are told it comes in once the game can
// save, never to buy it again, and the order that the store keeps is credited once when it comes again with room.
TEST_F(IapManagerTest, APaymentWhoseCreditTheFullDiskRefusedIsToldAsKeptAndCreditedLater) {
    support::FullDisk disk;  // before the game opens its files
    Play("given level=3 flower=50\nuntil MainMenu\ngone PopupLoading");
    backend.Answer(kV5,
                   {{.body = R"({"status": "SUCCESS", "paymentTransactionId": 78, "grantedItems": {"flower": 800}})"},
                    {.body = R"({"status": "SUCCESS", "paymentTransactionId": 78, "grantedItems": {"flower": 800}})"}});
    const auto flower = [] { return SnapshotStore::ReadSingleton<UserPropertyLocal>()->Flower; };
    Buy();
    disk.Fill();
    store->callbacks.purchasePending(FakeStore::Order("GPA.2"));
    Until("PopupMessage");
    Play("wait 1");  // whatever else the shop tells of it meanwhile
    Expect("PopupMessage/Title", Tr("DISK_FULL_TITLE"));
    Expect("PopupMessage/Message", Tr("PURCHASE_KEPT_TEXT"));
    EXPECT_EQ(flower(), 50);
    EXPECT_TRUE(store->confirmed.empty());

    disk.Free();
    Play("tap PopupMessage/Confirm\ngone PopupMessage");
    store->callbacks.purchasePending(FakeStore::Order("GPA.2"));  // the store delivers it again, as at the next start
    Iap().RunPendingRecovery();
    Wait(1);
    EXPECT_EQ(flower(), 850);
    EXPECT_EQ(store->confirmed, std::vector<std::string>{"GPA.2"});
}

// Online the shop sells the back end's list: it declares the list's store products, and fills its cards once the store
// has answered for them, with the store's own price.
TEST_F(IapManagerTest, OnlineTheShopFillsTheBackEndsListOnceTheStoreHasPricedIt) {
    options.settings.offlineMode = false;
    backend.AnswerJson("/brek/shopping/items", R"([
        {"itemId": 1, "itemName": "Flower", "propertyCode": "flower", "shopCategory": "FLOWER",
         "iapProductId": "flower.pack.120", "priceInFlower": 0, "quantity": 120, "iap": true},
        {"itemId": 7, "itemName": "Nectar", "propertyCode": "nectar", "shopCategory": "NECTAR",
         "iapProductId": "", "priceInFlower": 30, "quantity": 45, "iap": false}])");
    StartOnStage();
    ASSERT_FALSE(BrekOfflineModeGate::IsEnabled());
    BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupShop);
    Until("PopupShop/PageFlower/Item1");
    Gone("PopupLoading");
    Expect("PageFlower/Item1", "x120");
    Expect("PageFlower/Item1", "$1");
    EXPECT_TRUE(store->Product("flower.pack.120"));
    Play("tap TabNectar\nwait 0.5\nexpect PageNectar/Item7 \"x45\"\nexpect PageNectar/Item7 \"30\"");
}

TEST_F(IapManagerTest, AnOrderTheBackEndRefusesFallsBehindTheOthers) {
    StartOnStage();
    BrekOfflineModeGate::SetIsEnabled(true);
    backend.Answer(kV5, {{.body = R"({"status": "REFUSED"})"}});
    for (const char* tx : {"GPA.A", "GPA.B"}) store->callbacks.purchasePending(FakeStore::Order(tx));
    EXPECT_EQ(Iap().PendingCount(), 2);
    for (int run = 0; run < 3; ++run) {
        Iap().RunPendingRecovery();
        Wait(1);
    }
    std::vector<std::string> tried;
    for (const auto& request : backend.Received(kV5)) tried.push_back(request.headers.at("x-req-id"));
    const std::string a = IapService::XReqId("GPA.A"), b = IapService::XReqId("GPA.B");
    EXPECT_EQ(tried, (std::vector<std::string>{a, b, a}));
    EXPECT_EQ(Iap().PendingCount(), 2);
    EXPECT_TRUE(store->confirmed.empty());
}

TEST_F(IapManagerTest, OrdersNobodyWaitsForAreQueuedAndTheTapKeepsWaiting) {
    StartOnStage();
    BrekOfflineModeGate::SetIsEnabled(true);
    Buy();
    store->callbacks.purchasePending(FakeStore::Order("GPA.OTHER", "flower.pack.100"));
    store->callbacks.purchaseFailed(
        {nullptr, "flower.pack.100", platform::StorePurchaseFailureReason::UserCancelled, ""});
    Frames(2);
    EXPECT_EQ(Iap().PendingCount(), 1);
    EXPECT_EQ(heard, "");
    // A deferred payment lets the other cards work, and the tap keeps its callbacks.
    ShopView::IsLockedClick() = true;
    store->callbacks.purchaseDeferred(FakeStore::Order("", kPack));
    EXPECT_FALSE(ShopView::IsLockedClick());
    EXPECT_FALSE(Iap().LiveOrderAwaitingAnswer());
    store->callbacks.purchaseFailed({nullptr, kPack, platform::StorePurchaseFailureReason::UserCancelled, ""});
    EXPECT_EQ(heard, "UserCancelled;");
}

// Online the back end keeps the books: the order of the waiting tap goes to it under the id of its store transaction,
// and is confirmed only once a reply shows what it credited, or refuses the receipt itself. Any other order waits for
// recovery.
TEST_F(IapManagerTest, OnlineAnOrderStaysWithTheStoreUntilTheBackEndHasCreditedIt) {
    StartOnStage();
    BrekOfflineModeGate::SetIsEnabled(false);
    Iap().InitIAP({});
    struct Case {
        const char* name;
        TestBackend::Reply reply;
        const char* heard;
        bool confirmed;
    };
    const Case cases[] = {
        {"a bare 500",
         {.status = 500, .body = R"({"status": 500, "path": "/brek/shopping/purchase-v4"})"},
         "PURCHASE_PENDING_RETRY;",
         false},
        {"no answer", {.drop = true}, "PURCHASE_PENDING_RETRY;", false},
        {"a 401",
         {.status = 401, .body = R"({"status": 401, "error": "Unauthorized"})"},
         "PURCHASE_PENDING_RETRY;",
         false},
        {"a payment locked for now",
         {.status = 423, .body = R"({"status": 423, "error": "PAYMENT_LOCKED"})"},
         "PURCHASE_PENDING_RETRY;",
         false},
        {"too early to take it",
         {.status = 425, .body = R"({"status": 425, "error": "TOO_EARLY"})"},
         "PURCHASE_PENDING_RETRY;",
         false},
        {"a missing route",
         {.status = 404, .body = R"({"status": 404, "error": "Not Found"})"},
         "PURCHASE_PENDING_RETRY;",
         false},
        {"a refusal that names no receipt",
         {.status = 409, .body = R"({"status": 409, "error": "Conflict"})"},
         "PURCHASE_PENDING_RETRY;",
         false},
        {"a reply that says it failed",
         {.body = R"({"status": "FAILED", "userProperty": {"flower": 999}})"},
         "PURCHASE_PENDING_RETRY;",
         false},
        {"a reply without the balances", {.body = R"({"status": "SUCCESS"})"}, "PURCHASE_PENDING_RETRY;", false},
        {"an empty reply", {.body = "{}"}, "PURCHASE_PENDING_RETRY;", false},
        {"a receipt refused for good",
         {.status = 400, .body = R"({"status": 400, "error": "RECEIPT_INVALID"})"},
         "PURCHASE_REFUSED;",
         true},
        {"credited", {.body = kCredited}, "success;850;", true},
    };
    int tx = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        backend.Answer(kV4, {each.reply});
        heard.clear();
        store->confirmed.clear();
        Buy();
        const std::string order = "GPA." + std::to_string(++tx);
        store->callbacks.purchasePending(FakeStore::Order(order));
        EXPECT_TRUE(store->confirmed.empty());  // not before the back end has answered
        Wait(BrekIAPManager::AnswerWatchdogSeconds + 1);
        EXPECT_EQ(heard, each.heard);
        EXPECT_EQ(store->confirmed, each.confirmed ? std::vector<std::string>{order} : std::vector<std::string>{});
        ASSERT_EQ(backend.Received(kV4).size(), static_cast<size_t>(tx));
        EXPECT_EQ(backend.Received(kV4).back().headers.at("x-req-id"), IapService::XReqId(order));
        EXPECT_EQ(backend.Received(kV4).back().Json().at("ext").at("receiptData").at("orderId").as_string(), order);
    }
    EXPECT_EQ(BrekDataManager::Instance()->GetUserData()->Flower(), 850);
    EXPECT_EQ(Iap().PendingCount(), 0);
}

// Through the shop's card, each way that a paid purchase can fail where the back end keeps the books tells the player
// in words what became of it: never a bare code, never an empty message.
TEST_F(IapManagerTest, OnlineEachFailureOfAPaidPurchaseSaysWhatBecameOfIt) {
    OpenTheShopOnlineWithItsCard();
    auto unreadable = std::make_shared<platform::StoreOrder>(*FakeStore::Order("GPA.BAD", "flower.pack.120"));
    unreadable->receipt = "{}";
    struct Case {
        const char* name;
        std::function<void()> answer;
        const char* says;
    };
    const Case cases[] = {
        {"the store declined",
         [&] {
             store->callbacks.purchaseFailed(
                 {nullptr, "flower.pack.120", platform::StorePurchaseFailureReason::PaymentDeclined, ""});
         },
         "The store did not complete this purchase (PaymentDeclined)."},
        {"an unreadable receipt", [&] { store->callbacks.purchasePending(unreadable); },
         "The store's record of this purchase could not be read, so nothing has been added yet. The store keeps the "
         "purchase."},
        {"a bare 500",
         [&] {
             backend.Answer(kV4, {{.status = 500, .body = R"({"status": 500})"}});
             store->callbacks.purchasePending(FakeStore::Order("GPA.500", "flower.pack.120"));
         },
         "Your purchase is not finished yet. It will arrive as soon as the shop can confirm it."},
        {"a refusal for good",
         [&] {
             backend.Answer(kV4, {{.status = 409, .body = R"({"status": 409, "error": "RECEIPT_USED"})"}});
             store->callbacks.purchasePending(FakeStore::Order("GPA.409", "flower.pack.120"));
         },
         "The shop could not accept this purchase, and nothing was added. If you were charged, ask the store for a "
         "refund."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::size_t purchases = store->purchased.size();
        Tap("PageFlower/Item1");
        Until([&] { return store->purchased.size() > purchases; });
        each.answer();
        Until("PopupMessage/Message");
        Expect("PopupMessage/Message", each.says);
        Tap("PopupMessage/Confirm");
        Gone("PopupMessage");
    }
}

// A payment that a full disk kept the store from writing down is the device's state: the disk's own notice tells the
// player, and the shop neither shows a failure of its own nor logs one.
TEST_F(IapManagerTest, APaymentAFullDiskRefusedIsNoFailureOfTheShops) {
    OpenTheShopOnlineWithItsCard();
    std::vector<std::string> errors;
    base::OnLogLine().Subscribe(this, [&](base::LogLevel level, std::string_view line) {
        if (level == base::LogLevel::Error) errors.emplace_back(line);
    });
    Tap("PageFlower/Item1");
    Until([&] { return !store->purchased.empty(); });
    store->callbacks.purchaseFailed(
        {nullptr, "flower.pack.120", platform::StorePurchaseFailureReason::StorageFull, "No space left on device"});
    Wait(1);
    base::OnLogLine().Unsubscribe(this);
    Gone("PopupMessage", 0);
    EXPECT_EQ(errors, std::vector<std::string>{});
    const std::size_t purchases = store->purchased.size();
    Tap("PageFlower/Item1");
    Until([&] { return store->purchased.size() > purchases; });
}

// An order delivered again with no tap waiting (its answer was a 500, or the game stopped before it was sent) is sent
// as the main menu starts, under the same id, credited once and confirmed; what the store delivers again after that is
// nothing. An order of another product, or whose receipt cannot be read, is not taken by the waiting tap.
TEST_F(IapManagerTest, OnlineAnOrderDeliveredAgainIsSentAtTheNextStartAndCreditedOnce) {
    StartOnlineWithPack();
    backend.Answer(kV4, {{.status = 503, .body = R"({"status": 503})"}, {.body = kCredited}});
    store->unconfirmed = {FakeStore::Order("GPA.KEPT")};
    Iap().RunPendingRecovery();  // the main menu starts the store, which delivers the order again
    Wait(2);
    ASSERT_EQ(backend.Received(kV4).size(), 1u);
    EXPECT_TRUE(store->confirmed.empty());

    Buy();
    store->callbacks.purchasePending(FakeStore::Order("GPA.OTHER", "flower.pack.100"));
    auto unreadable = std::make_shared<platform::StoreOrder>(*FakeStore::Order("GPA.BAD"));
    unreadable->receipt = "{}";
    store->callbacks.purchasePending(unreadable);
    EXPECT_EQ(heard, "RECEIPT_PARSE_FAILED;");
    EXPECT_EQ(Iap().PendingCount(), 2);  // the kept one, and the other product's

    Iap().RunPendingRecovery();  // the next start
    Wait(2);
    const std::string kept = IapService::XReqId("GPA.KEPT");
    std::vector<std::string> sent;
    for (const auto& request : backend.Received(kV4)) sent.push_back(request.headers.at("x-req-id"));
    EXPECT_EQ(sent, (std::vector<std::string>{kept, kept}));
    EXPECT_EQ(store->confirmed, std::vector<std::string>{"GPA.KEPT"});
    EXPECT_EQ(BrekDataManager::Instance()->GetUserData()->Flower(), 850);
    Until("PopupShopConfirm/Ok");
    Expect("PopupShopConfirm/Amount", "x400");
    Tap("PopupShopConfirm/Ok");
    Gone("PopupShopConfirm");
    EXPECT_EQ(Iap().PendingCount(), 0);
    EXPECT_EQ(Iap().ParkedCount(), 1);  // the other product is on no item of the back end's list
}

// An order recovered at the start and the one a tap pays for meanwhile go to the back end one after the other, so
// that the balances the player is left with are those after both, whichever answer would have come first.
TEST_F(IapManagerTest, OnlineOrdersGoOneAtATimeSoTheLastBalancesShow) {
    StartOnlineWithPack();
    backend.Answer(
        kV4, {{.body = kCredited, .delay = 2}, {.body = R"({"status": "SUCCESS", "userProperty": {"flower": 1250}})"}});
    store->unconfirmed = {FakeStore::Order("GPA.KEPT")};
    Iap().RunPendingRecovery();
    Until([&] { return backend.Received(kV4).size() == 1; });
    Buy();
    store->callbacks.purchasePending(FakeStore::Order("GPA.TAP"));
    Wait(1);
    EXPECT_EQ(backend.Received(kV4).size(), 1u);  // the tap's order waits for the answer to the first
    Wait(4);
    ASSERT_EQ(backend.Received(kV4).size(), 2u);
    EXPECT_EQ(backend.Received(kV4).back().headers.at("x-req-id"), IapService::XReqId("GPA.TAP"));
    EXPECT_EQ(heard, "success;1250;");
    EXPECT_EQ(store->confirmed, (std::vector<std::string>{"GPA.KEPT", "GPA.TAP"}));
    EXPECT_EQ(BrekDataManager::Instance()->GetUserData()->Flower(), 1250);
}

// An order credited whose confirmation the store's disk refused is still the store's, and comes again at the next
// start: it is the same order, settled already, so it is confirmed and neither sent nor shown a second time. The full
// disk is the device's state, and logged as no error.
TEST_F(IapManagerTest, OnlineAnOrderWhoseConfirmationWasRefusedIsCreditedAndShownOnce) {
    StartOnlineWithPack();
    backend.Answer(kV4, {{.body = kCredited}});
    store->refuseConfirmations = true;
    store->unconfirmed = {FakeStore::Order("GPA.KEPT")};
    std::vector<std::string> errors;
    base::OnLogLine().Subscribe(this, [&](base::LogLevel level, std::string_view line) {
        if (level == base::LogLevel::Error) errors.emplace_back(line);
    });
    Iap().RunPendingRecovery();
    Until("PopupShopConfirm/Ok");
    base::OnLogLine().Unsubscribe(this);
    EXPECT_EQ(errors, std::vector<std::string>{});
    Expect("PopupShopConfirm/Amount", "x400");
    Tap("PopupShopConfirm/Ok");
    Gone("PopupShopConfirm");
    EXPECT_TRUE(store->confirmed.empty());

    store->refuseConfirmations = false;
    store->callbacks.purchasePending(FakeStore::Order("GPA.KEPT"));  // the next start
    Iap().RunPendingRecovery();
    Wait(2);
    EXPECT_EQ(backend.Received(kV4).size(), 1u);
    EXPECT_EQ(store->confirmed, std::vector<std::string>{"GPA.KEPT"});
    EXPECT_FALSE(Shows("PopupShopConfirm"));
    EXPECT_EQ(Iap().PendingCount(), 0);
    EXPECT_EQ(BrekDataManager::Instance()->GetUserData()->Flower(), 850);
}

// Where the store could not read every order it kept, the player is told where its record is, once the menu is up,
// after the message on screen, and once. A record found damaged while the menu is up is told then.
TEST_F(IapManagerTest, ThePlayerIsToldWhenTheStoreCouldNotReadItsOrders) {
    StartOnStage();
    ASSERT_TRUE(store->callbacks.ordersUnreadable);
    store->callbacks.ordersUnreadable({"/games/verdimere/store_orders.json.damaged"});
    Wait(1);
    EXPECT_FALSE(Shows("PopupMessage"));
    BrekPopupManager::Instance()->ShowMessage("NOTICE", "Before it");
    Iap().RunPendingRecovery();
    Wait(1);
    Expect("PopupMessage/Message", "Before it");
    Tap("PopupMessage/Confirm");
    Until([&] {
        return Shows("PopupMessage/Message") && TextOf("PopupMessage/Message").find("record") != std::string::npos;
    });
    Expect("PopupMessage/Message",
           "This device's record of your store purchases was damaged, and some of them could not be read. If "
           "something you paid for has not arrived, ask the store for it with your receipt. The damaged record is "
           "kept here:\n/games/verdimere/store_orders.json.damaged");
    Tap("PopupMessage/Confirm");
    Gone("PopupMessage");
    Iap().RunPendingRecovery();
    Wait(1);
    EXPECT_FALSE(Shows("PopupMessage"));

    store->callbacks.ordersUnreadable({"/games/verdimere/store_orders.json.damaged-2"});
    Until([&] {
        return Shows("PopupMessage/Message") && TextOf("PopupMessage/Message").ends_with("store_orders.json.damaged-2");
    });
}

}  // namespace
}  // namespace game
