// Buys from the platform's store. It declares the game's products and keeps their prices, starts each store purchase
// the shop asks for, and ties the store's answers to the tap that waits for them. While the device is the authority, a
// paid order is credited through the back end and the local store before the store is told it was delivered, and the
// orders nobody waits for (a purchase cut short by a crash, say) are recovered one at a time. Online the back end keeps
// the books: a paid order is sent to it with its receipt, and confirmed once it has been credited there (or refused for
// good); one that was not is sent again at the next start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/records/shop_records.h"
#include "base/json.h"
#include "core/singleton.h"
#include "offline/logic/iap_purchase_outcome.h"
#include "platform/store/store_port.h"
#include "shop/logic/order_recovery_rules.h"
#include "shop/logic/recovery_order_queue.h"
#include "shop/logic/store_product_tracker.h"

namespace game {

class StoreCallPermit;
struct StoreOrderCredit;
struct AccountIdentities;

class BrekIAPManager : public RunLongManager<BrekIAPManager> {
public:
    // Online: the back end credited the order that the store delivered, and the reply holds the balances after.
    using SuccessCallback = std::function<void(const PurchaseItemResponse& reply)>;
    using FailedCallback = std::function<void(std::string code)>;
    using SettledCallback = std::function<void(IapPurchaseOutcome outcome)>;
    using Proceed = std::function<void(std::shared_ptr<StoreCallPermit>)>;
    using Abort = std::function<void(std::string code)>;
    // Answers through exactly one of the two; later answers are ignored.
    using PreStoreCheck = std::function<void(const PurchaseIntent& intent, Proceed proceed, Abort abort)>;
    using Order = platform::StoreOrderPtr;

    static constexpr std::string_view EnvironmentName = "production";
    static constexpr std::string_view NoOfferCheckCode = "OFFER_CHECK_MISSING";
    static constexpr std::string_view NoPermitCode = "STORE_CALL_NOT_PERMITTED";
    static constexpr std::string_view StoreCallFailedCode = "STORE_CALL_FAILED";
    static constexpr std::string_view LoginChangedCode = "LOGIN_CHANGED";
    static constexpr std::string_view PendingRetryCode = "PURCHASE_PENDING_RETRY";
    static constexpr std::string_view ReceiptParseFailedCode = "RECEIPT_PARSE_FAILED";
    static constexpr std::string_view PurchaseRefusedCode = "PURCHASE_REFUSED";  // online, by the back end, for good
    static constexpr float BusyConfirmRetrySeconds = 0.1f;                       // real time
    static constexpr float AnswerWatchdogSeconds = 15;                           // real time

    void OnCreate() override;
    void OnDestroy() override;

    // A controller exists and the store has answered for its products.
    bool IsInitialized() const;
    // That, and the store is connected now: a disconnection makes the next initialisation reconnect.
    bool IsStoreReady() const { return IsInitialized() && _storeConnected; }
    void InitIAP(Action onDoneInit);

    void UpdateListBundleId(const std::vector<std::string>& productIds);
    const std::vector<platform::StoreProductDefinition>& GetProductDefinitions() const { return _productDefinitions; }
    StoreProductInfo GetStoreProductInfo(const std::string& productId) const {
        return _storeProducts.GetInfo(productId);
    }
    std::optional<platform::StoreProduct> GetProductInfo(const std::string& productId) const;
    Event<> StoreProductsChanged;

    // The caller hears at most one of the three. onSuccess is the online road, onSettled the offline one.
    void BuyProduct(const std::optional<PurchaseIntent>& intent, SuccessCallback onSuccess, FailedCallback onFailed,
                    SettledCallback onSettled, PreStoreCheck preStoreCheck);
    // A purchase of the current login is between the store call and the back end's answer.
    bool LiveOrderAwaitingAnswer() const;
    bool HasLiveIntent() const { return _liveIntent.has_value(); }
    Event<> PurchaseSettled;  // after every credit the back end accepted
    // A purchase no longer holds the menu: its payment was deferred, or the back end's answer came. The main menu
    // then looks for its tutorial again, once the answer's popup has gone.
    Event<> PurchaseAnswered;

    void RunPendingRecovery();
    // The shop is opening with these items: ready runs once its tabs can be filled. Where the back end sells, that is
    // when the store has answered for the list's products; where the device does, at once, and the store is made
    // ready behind and the interrupted orders are recovered.
    void OpenShop(const std::vector<ShopDataResponse>& items, Action ready);
    void RestorePurchases();
    void RestorePurchases(std::function<void(bool success, std::string message)> callback);

    int PendingCount() const { return _recoveryQueue.PendingCount(); }
    int ParkedCount() const { return _recoveryQueue.ParkedCount(); }
    int HeldCount() const { return _recoveryQueue.HeldCount(); }

    // ---- Receipts ----
    struct Receipt {
        bool ok = false;
        std::string store;
        base::Json data;
    };
    static Receipt TryExtractReceipt(const Order& order);
    static std::optional<std::string> ProductIdOf(const Order& order);
    static std::string Base64UrlToBase64(std::string_view text);

private:
    struct V5Flow;

    static platform::StorePort* Store();
    // A callback's or an event's exception is logged, and never escapes.
    template <class Step>
    static void SafeInvoke(std::string_view site, Step&& step) {
        try {
            step();
        } catch (const std::exception& error) {
            LogInvokeFailure(site, error);
        }
    }
    static void LogInvokeFailure(std::string_view site, const std::exception& error);

    // ---- The store's initialisation and products ----
    void InitializeAll();
    void FireOnDoneInit();
    void FetchFromStore(const std::vector<platform::StoreProductDefinition>& definitions);
    void OnProductsFetched(const std::vector<platform::StoreProduct>& products);
    void OnProductsFetchFailed(const platform::StoreFetchFailure& failure);
    void OnExtraProductsFailed(const std::vector<std::string>& ids, bool refused);
    void StartExtraFetchIfDue();
    void OnShopConfigChanged();
    bool CoversBaseList(const std::vector<std::string>& answered) const;

    // ---- Taps ----
    bool IsCurrentTap(int tap) const { return tap == _tapToken; }
    void EndTap(int tap) {
        if (IsCurrentTap(tap)) ++_tapToken;
    }
    void ClearLiveTap();
    void BeforeStoreCall(const PurchaseIntent& intent, const PreStoreCheck& preStoreCheck, int tap,
                         const SettledCallback& onSettled, const FailedCallback& onFailed);
    void AbortBeforeStore(std::string_view code, const FailedCallback& onFailed, int tap);
    void CallStore(const PurchaseIntent& intent, int tap, const SettledCallback& onSettled,
                   const FailedCallback& onFailed);
    void StampAccountToken();
    void ClearAccountToken();
    std::string CurrentUserCode() const;
    bool IsWaitingTapsFailure(const std::optional<std::string>& product) const;

    // ---- The store's answers ----
    void OnPurchasePending(const Order& order);
    void OnPurchasePendingOffline(const Order& order, const std::string& productId);
    void OnPurchasePendingOnline(const Order& order, const std::string& productId);
    void OnPurchaseFailed(const platform::StoreFailedOrder& failure);
    void OnPurchaseDeferred(const Order& order);
    void OnPurchaseConfirmed(const platform::StoreConfirmation& confirmation);
    void OnStoreDisconnected(const std::string& description);
    void AnswerWaitingTapAsPending(const std::string& productId);
    void SimulateEditorPurchase(const PurchaseIntent& intent, const SettledCallback& onSettled,
                                const FailedCallback& onFailed);
    static void ShowIapPendingPopup();

    // ---- Crediting ----
    void ProcessIapOrder(const Order& order, int itemId, bool isRecovery, SettledCallback onSettled,
                         FailedCallback onFailed, std::function<void(IapPurchaseOutcome)> onDone);
    void RunV5(std::shared_ptr<V5Flow> flow);
    void OnV5Answer(const std::shared_ptr<V5Flow>& flow, const PurchaseItemV5Response& answer);
    void OnCredited(const std::shared_ptr<V5Flow>& flow, const PurchaseItemV5Response& answer,
                    const StoreOrderCredit& credit);
    void OnV5Failure(const std::shared_ptr<V5Flow>& flow, std::string_view what);
    void EndLiveAnswer(const V5Flow& flow);
    void StayPending(const std::shared_ptr<V5Flow>& flow);
    void DropForChangedLogin(const std::shared_ptr<V5Flow>& flow);

    // ---- Recovery ----
    int ReleaseOwnedOrders();
    int UnparkMappedOrders();
    void RecoverNext();
    void RequeueAndStop(const Order& order);
    void OnOrdersUnreadable(const platform::StoreUnreadableOrders& report);
    void TellOfUnreadableOrders();
    static bool LoginFinished();
    void OnConfigChangedRemapParked();
    static StoreOrderItem ResolveOrderItem(const std::string& productId);
    static std::optional<int> CatalogItemIdOf(std::string_view productId);
    void ShowRecoveryReward(const StoreOrderItem& item, const std::string& productId, const IapPurchaseOutcome& outcome,
                            Action advance);
    OrderAccountMatch AccountOf(const Order& order) const;
    AccountIdentities KnownAccountIdentities() const;

    // ---- Online: the back end keeps the books ----
    enum class OnlineAnswer { Credited, Kept, RefusedForGood };
    using OnlineDone = std::function<void(OnlineAnswer answer, const PurchaseItemResponse& reply)>;
    void TakeShopList(const std::vector<ShopDataResponse>& items);
    void StartOnlineStore();
    void SendOnlineOrder(const Order& order, int itemId, const Receipt& receipt, OnlineDone done);
    void RecoverOnline(const Order& order, int itemId, std::function<void(IapPurchaseOutcome)> onDone, Action advance);
    void QueueForRecovery(const Order& order, const std::string& productId);

    // Where the store kept a damaged record of its orders, of which the player is told once the menu is up.
    std::vector<std::filesystem::path> _unreadableOrders;
    bool _menuReached = false;  // the menu or the shop has asked for the recovery: the player can be told things
    bool _unreadableNoticeWaits = false;           // for the message on screen to go
    std::optional<std::string> _onlineTapProduct;  // the order that a tap waits for
    int _onlineTapItemId = 0;
    bool _onlineTapAnswered = true;
    bool _onlineStoreStarting = false;
    // One order at a time goes to the back end: each answer carries the balances after it, and an earlier answer that
    // came last would show the player less than they have.
    bool _onlineOrderInFlight = false;
    std::vector<Action> _onlineOrdersWaiting;

    bool _storeCreated = false;
    SuccessCallback _callBackSuccess;
    FailedCallback _callBackPurchaseFailed;
    SettledCallback _callBackSettled;
    std::vector<Action> _onDoneInit;
    bool _initInFlight = false;
    std::vector<platform::StoreProductDefinition> _productDefinitions;
    StoreProductTracker _storeProducts{false};
    bool _firstFetchDone = false;
    std::optional<std::set<std::string>> _extraFetchIds;
    bool _fetchCallOpen = false;
    bool _storeConnected = false;
    int _storeDisconnects = 0;
    int _tapToken = 0;
    int _liveTap = 0;
    SettledCallback _liveOnSettled;
    FailedCallback _liveOnFailed;
    bool _storeCallOpen = false;
    std::optional<PurchaseIntent> _liveIntent;
    bool _recoveryRunning = false;
    std::int64_t _liveIntentLogin = 0;
    bool _liveIntentDeferred = false;
    std::shared_ptr<int> _liveAnswerAwaited;
    std::int64_t _liveAnswerLogin = 0;
    RecoveryOrderQueue<Order> _recoveryQueue{[](const Order& order) -> std::optional<std::string> {
        return order ? std::optional(order->transactionId) : std::nullopt;
    }};
};

}  // namespace game
