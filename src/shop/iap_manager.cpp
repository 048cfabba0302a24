/*
 * Runs the shop's side of real-money purchases: it connects to the platform's store, fetches
 * products and prices, and carries a tap to the store call and back to its callbacks. Start-up
 * goes through InitIAP and InitializeAll to a fetch of the base list, whose answer releases the
 * queued initialisation callbacks; products the shop configuration adds are fetched later in
 * separate batches. A purchase goes from BuyProduct through BeforeStoreCall to CallStore, then
 * waits for one of the store's callbacks. Answers may come late or during the call itself, so tap
 * tokens and "call open" flags tell which request they belong to. The economy's ordersOnDevice
 * setting picks between two sets of tap state.
 */
#include "shop/iap_manager.h"

#include <fmt/ranges.h>

#include "backend/session/shop_config_login_intake.h"
#include "backend/session/shop_promotion_runtime.h"
#include "base/log.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "offline/logic/shop_catalog.h"
#include "offline/shop/iap_service.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/settings.h"
#include "shop/logic/offer_check.h"
#include "shop/logic/shop_offer_resolver.h"
#include "shop/promotions/login_promotion_presenter.h"
#include "shop/shop_view.h"
#include "telemetry/meta/meta_hooks.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

// The store is simulated, as inside the engine's editor, only when the settings ask for it.
bool IsSimulated() {
    return platform::Settings().simulatedStore;
}

bool IsOnline() {
    return platform::Device().isNetworkReachable;
}

// The attribution of a purchase prices it in dollars by the shop's configuration, else by the catalog.
std::optional<double> ShopUsdPrice(const std::string& productId) {
    std::optional<UsdDecimal> usd = ShopConfigPrice::UsdPriceOf(ShopPromotionRuntime::Config().get(), productId);
    // The catalog price is turned into text first so that it passes through a decimal parser, as
    // UsdDecimal, before it becomes dollars. A product known to neither source yields no price
    // rather than zero.
    if (!usd) {
        if (const ShopCatalog::Entry* entry = ShopCatalog::GetByIapProductId(productId))
            usd = ShopConfigPrice::ParseUsd(fmt::format("{}", entry->PriceUsd));
    }
    return usd ? std::optional(usd->ToReportedDollars()) : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(BrekIAPManager);

// The port is looked up on each call and may be null, so code that runs later, such as the
// initialisation answer, asks for it again instead of keeping the pointer.
platform::StorePort* BrekIAPManager::Store() {
    return platform::TryUse<platform::StorePort>();
}

void BrekIAPManager::LogInvokeFailure(std::string_view site, const std::exception& error) {
    base::LogError("[IAP] {} threw: {}", site, error.what());
}

void BrekIAPManager::OnCreate() {
    // A component that is not registered stops here, so it neither installs the price hook nor
    // subscribes to configuration changes.
    if (!Register()) return;
    // This assignment replaces the whole tracker, so it has to come before the base ids and the
    // configuration are handed to it; done later, it would throw them away.
    _storeProducts = StoreProductTracker(IsSimulated());
    MetaPurchaseHook::SetShopUsdPrice(&ShopUsdPrice);
    try {
        // Without device orders the shop list arrives through a callback, and InitIAP waits for
        // it. This branch takes no configuration subscription; StartExtraFetchIfDue does nothing
        // in this mode either.
        if (!Economy().ShopNeeds().ordersOnDevice) {
            Economy().ShopItems({.done = base::Owned(this, [this](const std::vector<ShopDataResponse>& items) {
                                     TakeShopList(items);
                                     InitIAP([] { base::Log("[IAP] initialised after the shop list"); });
                                 })});
            return;
        }
        std::vector<std::string> ids;
        // The callback holds a reference to the local list, which works because this answer comes
        // before ShopItems returns. A later answer would find the list gone, and the definitions
        // below would have been built empty.
        Economy().ShopItems({.done = [&ids](const std::vector<ShopDataResponse>& items) {
            for (const ShopDataResponse& item : items) {
                if (item.iap && !item.iapProductId.empty()) ids.push_back(item.iapProductId);
            }
        }});  // the device's own catalog, at once
        base::Log("[IAP] the catalog declares {} store products", ids.size());
        // The base list must stand before InitIAP, because the connect callback fetches whatever
        // _productDefinitions holds at that moment.
        UpdateListBundleId(ids);
        ShopPromotionRuntime::ConfigChanged().Subscribe(this, [this] { OnShopConfigChanged(); });
        ShopPromotionRuntime::ConfigChanged().Subscribe(this, [this] { OnConfigChangedRemapParked(); });
        // A configuration that was already there before the subscription raises no event for it,
        // so the current one is handed over directly.
        _storeProducts.OnConfigTakenIn(ShopPromotionRuntime::Config().get());
        InitIAP([] { base::Log("[IAP] initialised at the start"); });
    } catch (const std::exception& error) {
        base::LogError("[IAP] could not start: {}", error.what());
    }
}

void BrekIAPManager::OnDestroy() {
    // Subscriptions are made only after Register succeeds, so a component that is not the
    // registered instance has none to remove.
    if (Instance() == this) ShopPromotionRuntime::ConfigChanged().Unsubscribe(this);
}

// An empty product list counts as not initialised even when the controller exists, which also
// holds back extra fetches until some product is known.
bool BrekIAPManager::IsInitialized() const {
    const platform::StorePort* store = Store();
    return _storeCreated && store && store->HasController() && !store->Products().empty();
}

// Callbacks run at once if the store is ready; otherwise they wait for a single shared run. Two
// calls during one run, for example, queue two callbacks but start InitializeAll once. The
// callback carries no result and also follows a failed run, so a caller that needs the store must
// test IsStoreReady itself.
void BrekIAPManager::InitIAP(Action onDoneInit) {
    if (IsStoreReady()) {
        if (onDoneInit) onDoneInit();
        return;
    }
    if (onDoneInit) _onDoneInit.push_back(std::move(onDoneInit));
    if (_initInFlight) return;
    _initInFlight = true;
    base::Log("[IAP] Initializing...");
    InitializeAll();
}

void BrekIAPManager::FireOnDoneInit() {
    // The flag is cleared and the queue taken out before the calls are made, so a callback may
    // call InitIAP again: its request starts a new run and lands in a fresh list, not in the one
    // being walked.
    _initInFlight = false;
    for (const Action& call : std::exchange(_onDoneInit, {})) SafeInvoke("an initialisation callback", call);
}

// Whatever way this chain of callbacks ends, it must reach FireOnDoneInit. Otherwise _initInFlight
// stays set, and later InitIAP calls would queue behind a run that is over.
void BrekIAPManager::InitializeAll() {
    platform::StorePort* store = Store();
    if (!store) {
        base::LogError("[IAP] Init error: no store");
        return FireOnDoneInit();
    }
    store->Initialize(
        std::string(EnvironmentName), base::Owned(this, [this](std::string error) {
            platform::StorePort* store = Store();
            if (!error.empty() || !store) {
                base::LogError("[IAP] Init error: {}", error);
                return FireOnDoneInit();
            }
            // On a repeated run the controller may already exist; its callbacks are then kept, and
            // only the connection and the fetch are done again.
            if (!store->HasController()) {
                platform::StoreCallbacks callbacks;
                callbacks.productsFetched =
                    base::Owned(this, [this](const auto& products) { OnProductsFetched(products); });
                callbacks.productsFetchFailed =
                    base::Owned(this, [this](const auto& failure) { OnProductsFetchFailed(failure); });
                callbacks.purchasePending = base::Owned(this, [this](const Order& order) { OnPurchasePending(order); });
                callbacks.purchaseFailed =
                    base::Owned(this, [this](const auto& failure) { OnPurchaseFailed(failure); });
                callbacks.purchaseConfirmed =
                    base::Owned(this, [this](const auto& confirmation) { OnPurchaseConfirmed(confirmation); });
                callbacks.purchaseDeferred =
                    base::Owned(this, [this](const Order& order) { OnPurchaseDeferred(order); });
                callbacks.storeDisconnected =
                    base::Owned(this, [this](const std::string& description) { OnStoreDisconnected(description); });
                callbacks.ordersUnreadable =
                    base::Owned(this, [this](const auto& report) { OnOrdersUnreadable(report); });
                store->CreateController(std::move(callbacks));
            }
            _storeCreated = true;
            base::Log("[IAP] Start connecting to store...");
            _storeConnected = false;
            // The count is remembered so that a disconnect arriving before the connect answer is
            // not overwritten by it. If it is 2 here and 3 when the answer comes, _storeConnected
            // stays false despite the reported success.
            const int disconnects = _storeDisconnects;
            store->Connect(base::Owned(this, [this, disconnects](std::string error) {
                if (!error.empty()) {
                    base::LogError("[IAP] Connect failed: {}", error);
                    return FireOnDoneInit();
                }
                _storeConnected = _storeDisconnects == disconnects;
                base::Log("[IAP] Connected to store successfully");
                // FetchFromStore passes exceptions on, and no product callback can be counted on
                // after one, so the waiting initialisation callbacks are released here.
                try {
                    FetchFromStore(_productDefinitions);
                } catch (const std::exception& failure) {
                    base::LogError("[IAP] Fetch could not start: {}", failure.what());
                    FireOnDoneInit();
                }
            }));
        }));
}

// The definitions sent to the store and the tracker's base ids are replaced together, so that both
// describe the same list; earlier entries are dropped, not merged.
void BrekIAPManager::UpdateListBundleId(const std::vector<std::string>& productIds) {
    _productDefinitions.clear();
    for (const std::string& id : productIds)
        _productDefinitions.push_back({id, platform::StoreProductType::Consumable});
    _storeProducts.SetBaseProductIds(productIds);
}

std::optional<platform::StoreProduct> BrekIAPManager::GetProductInfo(const std::string& productId) const {
    const platform::StorePort* store = Store();
    if (!store || !_storeCreated) return std::nullopt;
    return store->Product(productId);
}

// The flag is up only while FetchProducts is running. A failure reported in that time means the
// store refused the request; one reported afterwards means the fetch was made and failed. It is
// lowered on an exception too, or a later failure would be read as a refusal.
void BrekIAPManager::FetchFromStore(const std::vector<platform::StoreProductDefinition>& definitions) {
    _fetchCallOpen = true;
    try {
        Store()->FetchProducts(definitions);
    } catch (...) {
        _fetchCallOpen = false;
        throw;
    }
    _fetchCallOpen = false;
}

// Extra ids in the answer do no harm: for the base list {a, b}, the answer {b, a, c} covers it and
// {a} does not. An empty base list is covered by any answer.
bool BrekIAPManager::CoversBaseList(const std::vector<std::string>& answered) const {
    for (const auto& definition : _productDefinitions) {
        if (std::ranges::find(answered, definition.id) == answered.end()) return false;
    }
    return true;
}

// Base and extra fetches share this handler, and the answer carries no request number, so the
// product ids decide which of the two it belongs to.
void BrekIAPManager::OnProductsFetched(const std::vector<platform::StoreProduct>& products) {
    base::Log("[IAP] Products fetched: {}", products.size());
    std::vector<std::string> answered;
    StoreProductTracker::Prices prices;
    for (const platform::StoreProduct& product : products) {
        base::Log(" - {} | {} | {}", product.definition.id, product.localizedTitle, product.localizedPriceText);
        if (product.definition.id.empty()) continue;
        answered.push_back(product.definition.id);
        // A price that cannot be parsed, or is zero or below, is stored as absent, while the
        // store's text is kept on its own. A price of 0 with the text "Free" is recorded as no
        // price plus "Free".
        std::optional<UsdDecimal> price = UsdDecimal::Parse(product.localizedPrice);
        if (price && !price->IsPositive()) price.reset();
        std::optional<std::string> text;
        if (!product.localizedPriceText.empty()) text = product.localizedPriceText;
        prices[product.definition.id] = {price, text};
    }
    const bool isExtra = _extraFetchIds && std::ranges::any_of(answered, [this](const std::string& id) {
                             return _extraFetchIds->contains(id);
                         });
    if (isExtra) {
        // An extra batch may be answered in parts. With {x, y} outstanding, an answer for x leaves
        // {y} and no new batch starts; the answer for y empties the set.
        for (const std::string& id : answered) _extraFetchIds->erase(id);
        const bool dropped = _extraFetchIds->empty();
        // An engaged optional means a batch is in flight, even when its set is empty, so it must
        // be reset before StartExtraFetchIfDue can send the next one.
        if (dropped) _extraFetchIds.reset();
        _storeProducts.RecordFetched(prices);
        StoreProductsChanged.Raise();
        if (dropped) StartExtraFetchIfDue();
        return;
    }
    _storeProducts.RecordFetched(prices);
    // A partial answer still records its prices and releases the initialisation callbacks, but
    // does not mark the first fetch as done. With the base list {a, b}, an answer for a alone does
    // not open the way to extra fetches; a later answer covering both, or a failure that is not a
    // refusal, does.
    if (CoversBaseList(answered)) {
        _firstFetchDone = true;
        _storeProducts.MarkStoreReady();
        FireOnDoneInit();
        StoreProductsChanged.Raise();
        StartExtraFetchIfDue();
    } else {
        FireOnDoneInit();
        StoreProductsChanged.Raise();
    }
}

void BrekIAPManager::OnProductsFetchFailed(const platform::StoreFetchFailure& failure) {
    std::vector<std::string> ids;
    for (const auto& definition : failure.products) {
        if (!definition.id.empty()) ids.push_back(definition.id);
    }
    const bool refused = _fetchCallOpen;
    base::LogError("[IAP] Fetch {}: {} [{}]", refused ? "refused" : "failed", failure.reason, fmt::join(ids, ", "));
    // One id from the outstanding batch is enough to treat the failure as the batch's, leaving the
    // base list's state untouched.
    if (_extraFetchIds &&
        std::ranges::any_of(ids, [this](const std::string& id) { return _extraFetchIds->contains(id); })) {
        return OnExtraProductsFailed(ids, refused);
    }
    // A refused base fetch says nothing about the products, so none is recorded as missing and the
    // first fetch does not count as done. A fetch that was made and failed does count, which lets
    // extra fetches go on.
    if (refused) return FireOnDoneInit();
    _storeProducts.RecordMissing(ids);
    _firstFetchDone = true;
    _storeProducts.MarkStoreReady();
    FireOnDoneInit();
    StoreProductsChanged.Raise();
    StartExtraFetchIfDue();
}

// The whole batch is given up, even if the failure names only part of it. After a refusal no new
// batch is started here, since the store would be called again from inside its own refusal; a
// later configuration change or fetch answer can start one.
void BrekIAPManager::OnExtraProductsFailed(const std::vector<std::string>& ids, bool refused) {
    _extraFetchIds.reset();
    _storeProducts.RecordMissing(ids);
    StoreProductsChanged.Raise();
    if (!refused) StartExtraFetchIfDue();
}

// Extra fetches need device orders, a live connection, a finished base fetch and at least one
// known product, and run one batch at a time. Callers may therefore call this freely after any
// change.
void BrekIAPManager::StartExtraFetchIfDue() {
    if (!Economy().ShopNeeds().ordersOnDevice || !_storeCreated || !_storeConnected || !_firstFetchDone ||
        !IsInitialized() || _extraFetchIds) {
        return;
    }
    const std::optional<std::vector<std::string>> batch = _storeProducts.TryStartBatch();
    if (!batch) return;
    // The ids are noted before the store is called, because the answer can arrive inside that
    // call; OnProductsFetched would otherwise take it for an answer to the base list.
    _extraFetchIds = std::set<std::string>(batch->begin(), batch->end());
    base::Log("[IAP] Fetching {} extra products: {}", batch->size(), fmt::join(*batch, ", "));
    std::vector<platform::StoreProductDefinition> definitions;
    for (const std::string& id : *batch) definitions.push_back({id, platform::StoreProductType::Consumable});
    try {
        FetchFromStore(definitions);
    } catch (const std::exception& error) {
        base::LogError("[IAP] Extra product fetch could not start: {}", error.what());
        // If the store reported the failure through its callback before throwing, the batch is
        // already cleared and must not be recorded a second time.
        if (_extraFetchIds) OnExtraProductsFailed(*batch, true);
    }
}

void BrekIAPManager::OnShopConfigChanged() {
    // The tracker takes in the new configuration first, so that the batch asked for next is drawn
    // from it.
    _storeProducts.OnConfigTakenIn(ShopPromotionRuntime::Config().get());
    StartExtraFetchIfDue();
}

// ---- Taps ----

void BrekIAPManager::BuyProduct(const std::optional<PurchaseIntent>& intent, SuccessCallback onSuccess,
                                FailedCallback onFailed, SettledCallback onSettled, PreStoreCheck preStoreCheck) {
    // A new tap replaces the callbacks of the one before. The token lets delayed steps notice
    // this: if tap 4 waits for the store and the player taps again, the token becomes 5 and tap 4
    // ends without a store call. onFailed and onSettled are copied rather than moved because the
    // later steps still need them.
    _callBackSuccess = std::move(onSuccess);
    _callBackPurchaseFailed = onFailed;
    _callBackSettled = onSettled;
    const int tap = ++_tapToken;
    if (!intent || intent->IapProductId.empty()) {
        base::LogError("[IAP] BuyProduct: nothing to buy");
        EndTap(tap);
        return SafeInvoke("a failure callback", [&] { onFailed("ITEM_NOT_FOUND"); });
    }
    if (Economy().ShopNeeds().ordersOnDevice) {
        const bool hasStore = _storeCreated && Store() && Store()->HasController();
        // The path is only a label for the log; the tests below decide what happens to the tap.
        const char* path = !IsOnline()     ? "BLOCK-offline"
                           : IsSimulated() ? "EDITOR-sim"
                           : hasStore      ? "DEVICE-real"
                                           : "ERR-store-null";
        base::Log("[SHOPFLOW] IAP BuyProduct gate=ON intent={} online={} editor={} storeNull={} → path={}",
                  intent->ToString(), IsOnline(), IsSimulated(), !hasStore, path);
        if (!IsOnline()) {
            base::LogWarning("[IAP] BuyProduct: the device has no network");
            BrekPopupManager::Instance()->ShowMessage(Tr("NOTICE"), Tr("CONNECTION_LOST"));
            EndTap(tap);
            return SafeInvoke("a failure callback", [&] { onFailed("OFFLINE"); });
        }
        // A simulated store need not be ready, because CallStore sends such a purchase to
        // SimulateEditorPurchase instead of the store.
        if (!IsSimulated() && !IsStoreReady()) {
            base::Log("[IAP] BuyProduct gate=ON — store not ready, attempting re-init before purchase {}.",
                      intent->ToString());
            BrekPopupManager::Instance()->ShowLoading();
            // The intent is captured by value, since the caller's object may be gone when the
            // initialisation ends. The loading popup is hidden first, whichever way the run went.
            return InitIAP(base::Owned(this, [this, intent = *intent, preStoreCheck, tap, onSettled, onFailed] {
                BrekPopupManager::Instance()->HideLoading();
                if (IsStoreReady()) return BeforeStoreCall(intent, preStoreCheck, tap, onSettled, onFailed);
                base::LogError("[IAP] the store could not be made ready for {}", intent.ToString());
                EndTap(tap);
                SafeInvoke("a failure callback", [&] { onFailed("Store not initialized"); });
            }));
        }
    } else if (!_storeCreated || !Store() || !Store()->HasController()) {
        // Without device orders a missing controller fails the tap at once; no new initialisation
        // is tried.
        EndTap(tap);
        return SafeInvoke("a failure callback", [&] { onFailed("Store not initialized"); });
    }
    BeforeStoreCall(*intent, preStoreCheck, tap, onSettled, onFailed);
}

// This drops the callbacks too, so whoever still has to report a failure must copy _liveOnFailed
// and _liveTap beforehand, as OnPurchaseFailed does.
void BrekIAPManager::ClearLiveTap() {
    _liveIntent.reset();
    _liveOnSettled = nullptr;
    _liveOnFailed = nullptr;
    _liveIntentDeferred = false;
}

void BrekIAPManager::BeforeStoreCall(const PurchaseIntent& intent, const PreStoreCheck& preStoreCheck, int tap,
                                     const SettledCallback& onSettled, const FailedCallback& onFailed) {
    // The tap may have waited for an initialisation run before coming here, so its token is tested
    // again.
    if (!IsCurrentTap(tap)) {
        base::LogWarning("[IAP] {}: a newer tap or an answer replaced this one — no store call.", intent.ToString());
        return;
    }
    if (!preStoreCheck) {
        // A discounted offer may not reach the store unchecked, so without a check it is refused;
        // an intent at the normal price goes straight on.
        if (intent.IsDiscount) return AbortBeforeStore(NoOfferCheckCode, onFailed, tap);
        return CallStore(intent, tap, onSettled, onFailed);
    }
    // The first answer wins: a check that calls both proceed and abort, or one of them twice, has
    // an effect once. The flag is shared on the heap because the answer may come after this method
    // has returned.
    auto answered = std::make_shared<bool>(false);
    const Proceed proceed = base::Owned(this, [=, this](std::shared_ptr<StoreCallPermit> permit) {
        if (std::exchange(*answered, true)) return;
        if (!IsCurrentTap(tap)) {
            base::Log("[IAP] {}: the check answered after its tap was answered or replaced — no store call.",
                      intent.ToString());
            return;
        }
        // Proceeding is not enough by itself: a missing permit, or one that does not accept this
        // very intent, ends the tap with NoPermitCode.
        if (permit && permit->TryConsume(intent)) return CallStore(intent, tap, onSettled, onFailed);
        AbortBeforeStore(NoPermitCode, onFailed, tap);
    });
    const Abort abort = base::Owned(this, [=, this](std::string code) {
        if (std::exchange(*answered, true)) return;
        if (IsCurrentTap(tap)) return AbortBeforeStore(code, onFailed, tap);
        base::Log("[IAP] {}: the check refused after its tap was answered or replaced ({}).", intent.ToString(), code);
    });
    try {
        preStoreCheck(intent, proceed, abort);
    } catch (const std::exception& error) {
        base::LogError("[IAP] the pre-store check threw: {}", error.what());
        // The exception goes through abort, so it changes nothing if the check had already
        // answered before it threw.
        abort(std::string(NoOfferCheckCode));
    }
}

// Callers make sure the tap is still current, because the members cleared here would otherwise
// belong to a newer one. They are cleared before onFailed runs, so a purchase started from that
// callback keeps its own callbacks.
void BrekIAPManager::AbortBeforeStore(std::string_view code, const FailedCallback& onFailed, int tap) {
    base::LogWarning("[IAP] purchase stopped before the store call: {}", code);
    EndTap(tap);
    _callBackSettled = nullptr;
    _callBackPurchaseFailed = nullptr;
    SafeInvoke("a failure callback", [&] { onFailed(std::string(code)); });
}

void BrekIAPManager::CallStore(const PurchaseIntent& intent, int tap, const SettledCallback& onSettled,
                               const FailedCallback& onFailed) {
    const bool ordersOnDevice = Economy().ShopNeeds().ordersOnDevice;
    if (ordersOnDevice && IsSimulated()) return SimulateEditorPurchase(intent, onSettled, onFailed);
    if (ordersOnDevice) {
        // The token is set on the store port before the purchase call, so that this order is made
        // under the current player's code.
        StampAccountToken();
        // The tap's state is written before Purchase, because the store may answer inside that
        // call and OnPurchaseFailed then needs the intent, callbacks and token.
        _liveIntent = intent;
        _liveOnSettled = onSettled;
        _liveOnFailed = onFailed;
        _liveTap = tap;
        _liveIntentLogin = ShopConfigLoginIntake::LoginGeneration();
        _liveIntentDeferred = false;
    } else {
        _onlineTapProduct = intent.IapProductId;
        _onlineTapItemId = intent.ItemId;
        _onlineTapAnswered = false;
    }
    base::Log("[IAP] Purchasing: {}", intent.ToString());
    // While this is up, IsWaitingTapsFailure takes any failure as this tap's, whichever product it
    // names.
    _storeCallOpen = true;
    try {
        Store()->Purchase(intent.IapProductId);
        _storeCallOpen = false;
    } catch (const std::exception& error) {
        _storeCallOpen = false;
        base::LogError("[IAP] the store's purchase call threw: {}", error.what());
        // The store may have reported a failure before throwing. The live tap is then already
        // cleared and the token ended, so these two tests keep onFailed from being called twice.
        if (_liveIntent == intent) ClearLiveTap();
        _onlineTapAnswered = true;
        if (IsCurrentTap(tap)) AbortBeforeStore(StoreCallFailedCode, onFailed, tap);
    }
}

std::string BrekIAPManager::CurrentUserCode() const {
    const BrekDataManager* data = BrekDataManager::Instance();
    return data && data->GetUserData() ? data->GetUserData()->UserCode() : "";
}

// With no user code, or when stamping throws, the token is cleared rather than left as it was,
// since the port could still hold the one stamped for an earlier player. iOS takes the token as a
// GUID, other platforms as hex.
void BrekIAPManager::StampAccountToken() {
    const std::string userCode = CurrentUserCode();
    if (userCode.empty()) {
        base::LogWarning("[IAP] no user code to stamp on the order; the account token is cleared");
        return ClearAccountToken();
    }
    try {
        if (platform::Device().platform == platform::Platform::Ios) {
            Store()->SetAppAccountToken(IapService::AccountTokenGuid(userCode));
        } else {
            Store()->SetObfuscatedAccountId(IapService::AccountTokenHex(userCode));
        }
    } catch (const std::exception& error) {
        base::LogWarning("[IAP] the account token could not be stamped: {}", error.what());
        ClearAccountToken();
    }
}

// A failure here is logged and swallowed, so it does not stop the purchase that is being prepared.
void BrekIAPManager::ClearAccountToken() {
    try {
        if (platform::Device().platform == platform::Platform::Ios) {
            Store()->SetAppAccountToken("00000000-0000-0000-0000-000000000000");
        } else {
            Store()->SetObfuscatedAccountId(std::nullopt);
        }
    } catch (const std::exception& error) {
        base::LogWarning("[IAP] the account token could not be cleared: {}", error.what());
    }
}

// Once the store call has returned, a named product must match the waiting one: with "gems_a"
// waiting, a failure for "gems_b" is not the tap's. A failure that names no product is put down to
// the waiting tap.
bool BrekIAPManager::IsWaitingTapsFailure(const std::optional<std::string>& product) const {
    if (_storeCallOpen) return true;
    if (!_liveIntent) return false;
    if (product && !product->empty()) return *product == _liveIntent->IapProductId;
    return true;
}

// ---- The store's answers ----

void BrekIAPManager::OnPurchaseFailed(const platform::StoreFailedOrder& failure) {
    const std::optional<std::string> product =
        failure.order ? ProductIdOf(failure.order) : std::optional<std::string>(failure.productId);
    const bool ordersOnDevice = Economy().ShopNeeds().ordersOnDevice;
    FailedCallback callback;
    if (ordersOnDevice) {
        // The store can report failures of other orders too; those must not end the tap or use up
        // its callback.
        if (!IsWaitingTapsFailure(product)) {
            base::Log("[IAP] store failure {} for '{}' is not the waiting tap's ({}) — the tap keeps waiting.",
                      base::EnumName(failure.reason), product.value_or(""),
                      _liveIntent ? _liveIntent->IapProductId : "none");
            return;
        }
        // The callback and token are copied out before the state is cleared, and the callback runs
        // last, so it may start a new purchase without having its state wiped.
        callback = _liveOnFailed;
        const int tap = _liveTap;
        ClearLiveTap();
        EndTap(tap);
        _callBackSettled = nullptr;
        _callBackPurchaseFailed = nullptr;
    } else {
        callback = _callBackPurchaseFailed;
        _onlineTapAnswered = true;
    }
    base::Log("[IAP] purchase of '{}' failed: {} {}", product.value_or("unknown"), base::EnumName(failure.reason),
              failure.details);
    // The code is the name of the reason, with two exceptions: a validation failure becomes
    // PendingRetryCode when orders are on the device, and a duplicate transaction gets a fixed
    // code in both modes.
    std::string code(base::EnumName(failure.reason));
    if (ordersOnDevice && failure.reason == platform::StorePurchaseFailureReason::ValidationFailure)
        code = PendingRetryCode;
    if (failure.reason == platform::StorePurchaseFailureReason::DuplicateTransaction) code = "DUPLICATE_TRANSACTION";
    if (callback) SafeInvoke("a failure callback", [&] { callback(code); });
}

void BrekIAPManager::OnPurchaseDeferred(const Order& order) {
    const std::optional<std::string> product = ProductIdOf(order);
    // The live intent is tested separately because IsWaitingTapsFailure also says yes during an
    // open store call whose tap has already been cleared.
    if (Economy().ShopNeeds().ordersOnDevice && _liveIntent && IsWaitingTapsFailure(product)) {
        _liveIntentDeferred = true;
        ShopView::IsLockedClick() = false;  // the tap keeps its callbacks, but the other cards work again
        PurchaseAnswered.Raise();
    }
    base::LogWarning("[IAP] DEFERRED: {}", product.value_or("unknown"));
}

// Confirmations are only logged; no tap state or callback depends on them here.
void BrekIAPManager::OnPurchaseConfirmed(const platform::StoreConfirmation& confirmation) {
    switch (confirmation.result) {
        case platform::StoreConfirmResult::Confirmed:
            return base::Log("[IAP] the store confirmed the order of {}", confirmation.productId);
        case platform::StoreConfirmResult::Failed:
            return base::LogWarning("[IAP] the store could not confirm the order of {}: {} {}", confirmation.productId,
                                    confirmation.reason, confirmation.details);
        case platform::StoreConfirmResult::Unknown: return base::Log("Unknown OnPurchaseConfirmed result.");
    }
}

// Lowering the flag holds back extra fetches until a later connect succeeds, and the count tells a
// connect still under way that the connection was lost meanwhile. No reconnect is started here.
void BrekIAPManager::OnStoreDisconnected(const std::string& description) {
    _storeConnected = false;
    ++_storeDisconnects;
    base::LogWarning("Store disconnected details: {}", description);
}

void BrekIAPManager::RestorePurchases() {
    if (!Store()) return;
    Store()->RestoreTransactions(
        [](bool success, std::string error) { base::Log("Transactions restored: {} {}", success, error); });
}

// Unlike the version without a callback, this one asks the store for no restore: it counts
// products already loaded that are not consumable and carry a receipt. Two such products give
// "Restored 2 product(s)"; finding none is still reported as success.
void BrekIAPManager::RestorePurchases(std::function<void(bool success, std::string message)> callback) {
    if (!_storeCreated || !Store()) {
        base::LogError("[IAP] restore: Store not initialized");
        return callback(false, "Store not initialized");
    }
    try {
        base::Log("[IAP] Starting restore purchases for Android...");
        int restored = 0;
        for (const platform::StoreProduct& product : Store()->Products()) {
            if (product.definition.type == platform::StoreProductType::Consumable || product.receipt.empty()) continue;
            base::Log("[IAP] restored {}", product.definition.id);
            ++restored;
        }
        if (restored == 0) return callback(true, "No products to restore");
        callback(true, fmt::format("Restored {} product(s)", restored));
    } catch (const std::exception& error) {
        callback(false, error.what());
    }
}

// The live tap and the awaited answer are each passed with the login generation noted for them,
// next to the current one, so that an order from an earlier login can be told from one of this
// login.
bool BrekIAPManager::LiveOrderAwaitingAnswer() const {
    const std::int64_t login = ShopConfigLoginIntake::LoginGeneration();
    return LoginPromotionPass::LivePurchaseHolds(_liveIntent.has_value(), _liveIntentDeferred, _liveIntentLogin,
                                                 _liveAnswerAwaited != nullptr, _liveAnswerLogin, login);
}

}  // namespace game
