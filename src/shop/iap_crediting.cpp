// A paid store order becomes game currency exactly once, and only then is the store told it was delivered. Every
// failure leaves the order with the store, which delivers it again later.
#include <algorithm>
#include <iterator>

#include "backend/client/api_utils.h"
#include "backend/push/push_scheduler.h"
#include "backend/records/shop_records.h"
#include "backend/session/shop_config_login_intake.h"
#include "backend/session/shop_promotion_runtime.h"
#include "base/calendar.h"
#include "base/log.h"
#include "base/random.h"
#include "base/strings.h"
#include "core/economy/economy_port.h"
#include "core/player/economy_applier.h"
#include "core/text/texts.h"
#include "engine/time/timer.h"
#include "offline/shop/iap_service.h"
#include "platform/base64.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/settings.h"
#include "shop/iap_manager.h"
#include "store/device/app_meta_store.h"
#include "telemetry/meta/meta_hooks.h"
#include "ui/popups/popup_manager.h"

namespace game {

// All that one order needs between its sending and its end. The callbacks of the request, the
// watchdog and the credit share it by pointer, so they see the same answered and committed flags,
// whichever of them runs first.
struct BrekIAPManager::V5Flow {
    int itemId = 0;
    std::string productId;
    std::string store;
    base::Json receipt;
    std::string storeTxnId;
    bool isRecovery = false;
    IapPurchasePath path = IapPurchasePath::Live;
    std::int64_t login = 0;
    std::shared_ptr<int> answerToken;  // the live path's
    Action confirm;
    SettledCallback onSettled;
    FailedCallback onFailed;
    std::function<void(IapPurchaseOutcome)> onDone;
    Action requeue;          // the live path's
    bool committed = false;  // the answer was credited
    bool answered = false;   // the first of answer, error, time-out and watchdog has come
};

namespace {

// What the store says of the product, for the attribution of a purchase: its own price and currency.
std::optional<MetaStoreProduct> MetaProductOf(const std::optional<platform::StoreProduct>& product) {
    if (!product) return std::nullopt;
    MetaStoreProduct meta;
    meta.isoCurrencyCode = product->isoCurrencyCode;
    // A price that cannot be parsed, or is 0 or less, is left out, while the currency is still
    // passed on.
    if (const std::optional<UsdDecimal> price = UsdDecimal::Parse(product->localizedPrice);
        price && price->IsPositive())
        meta.localizedPrice = price->ToReportedDollars();
    return meta;
}

// The back end's words for a receipt that it refuses itself: one that is no store's receipt, or whose payment it has
// taken already. No second sending changes that. Every other refusal (a route that is missing, a request it cannot
// take now, a lost session) may change, and leaves the order with the store.
constexpr std::string_view kReceiptRefusals[] = {"RECEIPT_INVALID", "INVALID_RECEIPT", "RECEIPT_USED",
                                                 "RECEIPT_ALREADY_USED", "DUPLICATE_RECEIPT"};

// Needs both a 4xx status and one of the words above, whatever its case and the spaces around it.
// A 409 with " receipt_used " is final; a 500 with the same word is not, and the order is kept.
bool IsRefusedForGood(const ErrorResponse& error) {
    return error.status >= 400 && error.status < 500 &&
           std::ranges::find(kReceiptRefusals, base::ToUpper(base::Trim(error.error))) != std::end(kReceiptRefusals);
}

// An array, a number or a bare string gives nothing, so that callers can go on to get_object
// without a check of their own.
std::optional<base::Json> ParseObject(std::string_view text) {
    const base::Json json = base::ParseJson(text);
    if (!json.is_object()) return std::nullopt;
    return json;
}

}  // namespace

// Looks at the first entry of the cart alone. A null order, an empty cart and an empty id all give
// nothing.
std::optional<std::string> BrekIAPManager::ProductIdOf(const Order& order) {
    if (!order || order->cart.empty() || order->cart.front().empty()) return std::nullopt;
    return order->cart.front();
}

// Swaps the two letters in which the alphabets differ and pads to a multiple of four: "-_8"
// becomes "+/8=".
std::string BrekIAPManager::Base64UrlToBase64(std::string_view text) {
    std::string base64(text);
    for (char& c : base64) {
        if (c == '-') c = '+';
        if (c == '_') c = '/';
    }
    while (base64.size() % 4 != 0) base64 += '=';
    return base64;
}

// The result is ok only when the whole receipt could be read. A failure past the simulated store
// and the null check still carries the store's name, and anything thrown ends as a failure too, so
// callers have just ok to test.
BrekIAPManager::Receipt BrekIAPManager::TryExtractReceipt(const Order& order) {
    Receipt receipt;
    try {
        // A simulated store has no receipt to read, so one is made up in the Google shape around
        // the transaction id.
        if (platform::Settings().simulatedStore) {
            base::JsonObject editor;
            const std::string token = order && !order->transactionId.empty() ? order->transactionId : "EDITOR_";
            editor["orderId"] = "GPA.EDITOR-" + token;
            editor["productId"] = ProductIdOf(order).value_or("editor.unknown");
            editor["purchaseToken"] = token;
            return {true, "GOOGLE_PLAY", editor};
        }
        if (!order) return receipt;
        if (platform::Device().platform == platform::Platform::Ios) {
            receipt.store = "APPLE";
            const std::string& jws = order->jwsRepresentation;
            const auto firstDot = jws.find('.');
            // A JWS is header, payload and signature with dots between. For "aaa.bbb.ccc" the dots
            // are at 3 and 7, and the payload is the 3 characters from 4. Without a second dot the
            // rest of the text is taken.
            if (jws.empty() || firstDot == std::string::npos) return receipt;
            const auto secondDot = jws.find('.', firstDot + 1);
            const std::string payload =
                jws.substr(firstDot + 1, secondDot == std::string::npos ? std::string::npos : secondDot - firstDot - 1);
            const std::optional<std::string> decoded = platform::FromBase64(Base64UrlToBase64(payload));
            if (!decoded) return receipt;
            std::optional<base::Json> json = ParseObject(*decoded);
            if (!json) return receipt;
            // The decoded fields alone carry no signature, so the full signed text goes along with
            // them.
            json->get_object()["signedTransactionInfo"] = jws;
            return {true, "APPLE", *json};
        }
        receipt.store = "GOOGLE_PLAY";
        // The Google purchase lies two layers deep, with JSON kept as a string inside JSON: the
        // receipt holds "Payload", and that holds "json". Each layer must be an object with that
        // string in it, or the receipt counts as unreadable.
        const std::optional<base::Json> outer = ParseObject(order->receipt);
        if (!outer || !outer->get_object().contains("Payload") || !outer->at("Payload").is_string()) return receipt;
        const std::optional<base::Json> payload = ParseObject(outer->at("Payload").get_string());
        if (!payload || !payload->get_object().contains("json") || !payload->at("json").is_string()) return receipt;
        const std::optional<base::Json> purchase = ParseObject(payload->at("json").get_string());
        if (!purchase) return receipt;
        return {true, "GOOGLE_PLAY", *purchase};
    } catch (const std::exception& error) {
        base::LogError("[IAP] Slice-2: TryExtractReceipt exception — {}", error.what());
        return {false, receipt.store, {}};
    }
}

void BrekIAPManager::ShowIapPendingPopup() {
    BrekPopupManager::Instance()->ShowMessage(Tr("NOTICE"), Tr("IAP_PURCHASE_PENDING"));
}

// The entry point for each paid order that the store delivers. ordersOnDevice decides who keeps
// the books, and with that which callbacks answer a tap when something throws. An order that
// throws is not confirmed here.
void BrekIAPManager::OnPurchasePending(const Order& order) {
    const std::string productId = ProductIdOf(order).value_or("unknown");
    base::Log("[IAP] Pending purchase: {}", productId);
    if (!order) return;
    try {
        if (Economy().ShopNeeds().ordersOnDevice) return OnPurchasePendingOffline(order, productId);
        OnPurchasePendingOnline(order, productId);
    } catch (const std::exception& error) {
        base::LogError("[IAP] Purchase error: {}", error.what());
        if (Economy().ShopNeeds().ordersOnDevice) return AnswerWaitingTapAsPending(productId);
        if (_callBackPurchaseFailed) SafeInvoke("a failure callback", [&] { _callBackPurchaseFailed(error.what()); });
    }
}

// Online the back end keeps the books, and an order stays with the store until the back end has credited it or refused
// it for good. The order that a tap waits for is sent at once; any other (one that a crash, a refusal or a lost answer
// left with the store, delivered again at a start) waits in the recovery queue.
void BrekIAPManager::OnPurchasePendingOnline(const Order& order, const std::string& productId) {
    if (!ProductIdOf(order)) return base::Log("[IAP] Could not find product in order.");
    if (AppMetaStore::IsStoreOrderSettled(order->transactionId)) {
        // Its confirmation was lost (the store could not write it down): it is the same order, settled already.
        base::Log("[IAP] the order {} of '{}' was settled before — confirmed again, not sent", order->transactionId,
                  productId);
        return SafeInvoke("the store's confirmation", [&] {
            if (platform::StorePort* store = Store(); store && store->HasController()) store->Confirm(order);
        });
    }
    // Sent at once only if a tap still waits, it is for this product, and the order is not one of
    // those already queued. _onlineTapAnswered is true when no tap waits.
    if (_onlineTapAnswered || _onlineTapProduct != productId || _recoveryQueue.Contains(order))
        return QueueForRecovery(order, productId);
    // Raised before anything can fail, so that another order for the same product goes to the
    // queue. The callbacks are moved out with it, and from here on they belong to this order
    // alone.
    _onlineTapAnswered = true;
    const SuccessCallback onSuccess = std::exchange(_callBackSuccess, nullptr);
    const FailedCallback onFailed = std::exchange(_callBackPurchaseFailed, nullptr);
    _callBackSettled = nullptr;
    const Receipt receipt = TryExtractReceipt(order);
    if (!receipt.ok) {
        base::LogError("[IAP] the receipt of '{}' cannot be read — left unconfirmed", productId);
        if (onFailed) SafeInvoke("a failure callback", [&] { onFailed(std::string(ReceiptParseFailedCode)); });
        return;
    }
    if (APIConfig::Instance()->Server == platform::Environment::DEV)
        BrekPopupManager::Instance()->ShowMessage("IAP", "Purchased through " + receipt.store);
    BrekPopupManager::Instance()->ShowLoading();
    SendOnlineOrder(order, _onlineTapItemId, receipt,
                    [onSuccess, onFailed](OnlineAnswer answer, const PurchaseItemResponse& reply) {
                        BrekPopupManager::Instance()->HideLoading();
                        if (answer == OnlineAnswer::Credited) {
                            if (onSuccess) SafeInvoke("a success callback", [&] { onSuccess(reply); });
                            return;
                        }
                        // The two codes let the caller tell a payment that may still be credited
                        // from one that will not be.
                        const std::string_view code =
                            answer == OnlineAnswer::Kept ? PendingRetryCode : PurchaseRefusedCode;
                        if (onFailed) SafeInvoke("a failure callback", [&] { onFailed(std::string(code)); });
                    });
}

// Sent under the id of its store transaction, by which the back end knows a second delivery of one payment, and so
// credits it once however often it comes. The balances are applied, and only then is the store told.
void BrekIAPManager::SendOnlineOrder(const Order& order, int itemId, const Receipt& receipt, OnlineDone done) {
    const std::string productId = ProductIdOf(order).value_or("");
    // One order is sent at a time. The others wait as calls to this same method, and the one in
    // flight starts the next when it is answered.
    if (_onlineOrderInFlight) {
        base::Log("[IAP] the order of '{}' waits for the answer to the one sent before it", productId);
        _onlineOrdersWaiting.push_back(
            base::Owned(this, [this, order, itemId, receipt, done] { SendOnlineOrder(order, itemId, receipt, done); }));
        return;
    }
    _onlineOrderInFlight = true;
    // Shared by the reply, the time-out, the error and the watchdog. The first to come ends the
    // order, and the rest find it true and return.
    auto answered = std::make_shared<bool>(false);
    const OnlineDone finish = base::Owned(
        this, [this, order, productId, answered, done](OnlineAnswer answer, const PurchaseItemResponse& reply) {
            if (std::exchange(*answered, true)) return;
            // Lowered before the listeners and the caller's callback run, as these may send an
            // order of their own.
            _onlineOrderInFlight = false;
            if (answer == OnlineAnswer::Credited)
                SafeInvoke("the balances", [&] { EconomyApplier::ApplyShopPurchase("", reply); });
            // A refusal for good is remembered and confirmed just like a credit, though it pays
            // nothing. Otherwise the store would deliver the order again and again for the same
            // refusal.
            if (answer != OnlineAnswer::Kept) {
                // Remembered before the store is told, so that an order delivered again is not paid out twice.
                AppMetaStore::MarkStoreOrderSettled(order->transactionId, base::UnixNowMs());
                SafeInvoke("the store's confirmation", [&] {
                    if (platform::StorePort* store = Store(); store && store->HasController()) store->Confirm(order);
                });
            } else {
                base::LogWarning(
                    "[IAP] the order of '{}' was not credited — it stays with the store, and goes again at "
                    "the next start",
                    productId);
            }
            if (answer == OnlineAnswer::Credited) PurchaseSettled.Raise();
            if (done) SafeInvoke("a purchase's answer", [&] { done(answer, reply); });
            // The flag is read again because a callback above may have sent another order. The
            // waiting ones then follow when that one ends. The next is taken off the list before
            // it runs, so it cannot run twice.
            if (!_onlineOrderInFlight && !_onlineOrdersWaiting.empty()) {
                const Action next = _onlineOrdersWaiting.front();
                _onlineOrdersWaiting.erase(_onlineOrdersWaiting.begin());
                SafeInvoke("the next order", next);
            }
        });
    // Set first, so that even a request that cannot be sent is answered, and lets the orders after it go.
    engine::DelayedCall(Owner::WholeRun(), AnswerWatchdogSeconds, [finish] { finish(OnlineAnswer::Kept, {}); });
    base::Log("[IAP] sending the order of '{}' for item {} to be credited", productId, itemId);
    APIUtils::PostAPI<PurchaseItemResponse>(
        Owner::WholeRun(), PurchaseItemRequest{itemId, PurchaseItemExtraData{receipt.store, receipt.data}},
        APIConfig::Instance()->GetURI(RequestString::PURCHASE_ITEM),
        [finish, productId](const PurchaseItemResponse& reply) {
            // A reply can arrive and still credit nothing. It counts as kept, so the order is
            // neither remembered nor confirmed.
            if (!reply.Credited()) {
                base::LogWarning("[IAP] the back end answered the order of '{}' with status '{}'{} — nothing credited",
                                 productId, reply.status, reply.userProperty ? "" : " and no balances");
                return finish(OnlineAnswer::Kept, {});
            }
            base::Log("[IAP] the back end credited the order of '{}'", productId);
            finish(OnlineAnswer::Credited, reply);
        },
        [finish] { finish(OnlineAnswer::Kept, {}); },
        [finish, productId](const ErrorResponse& error) {
            const bool forGood = IsRefusedForGood(error);
            base::LogWarning("[IAP] the back end refused the order of '{}'{}: {} {}", productId,
                             forGood ? " for good" : "", error.status, error.error);
            finish(forGood ? OnlineAnswer::RefusedForGood : OnlineAnswer::Kept, {});
        },
        {{APIUtils::X_REQ_ID, IapService::XReqId(order->transactionId)}});
}

// An order that is in the queue already is refused by Enqueue, so repeated deliveries of one order
// leave a single entry.
void BrekIAPManager::QueueForRecovery(const Order& order, const std::string& productId) {
    if (!_recoveryQueue.Enqueue(order)) {
        base::Log("[IAP] re-delivered order of '{}' is queued for recovery already.", productId);
        return;
    }
    base::Log("[IAP] queued re-delivered order productId={} for recovery (queued={}, parked={}, waiting tap={}).",
              productId, _recoveryQueue.PendingCount(), _recoveryQueue.ParkedCount(),
              _liveIntent.has_value() || !_onlineTapAnswered);
}

void BrekIAPManager::OnPurchasePendingOffline(const Order& order, const std::string& productId) {
    // The order answers the tap only if it is for the tapped product, is not one left from before,
    // and its account does not call for a hold. Everything else waits in the recovery queue, and
    // the tap goes on waiting.
    const bool isLive = _liveIntent && productId == _liveIntent->IapProductId && !_recoveryQueue.Contains(order) &&
                        AccountOf(order) != OrderAccountMatch::Hold;
    if (!isLive) return QueueForRecovery(order, productId);
    // Copied out before the tap is ended, because the order outlives the tap and has to answer its
    // callbacks later.
    const SettledCallback onSettled = _liveOnSettled;
    const FailedCallback onFailed = _liveOnFailed;
    const int itemId = _liveIntent->ItemId;
    const int tap = _liveTap;
    ClearLiveTap();
    EndTap(tap);
    try {
        ProcessIapOrder(order, itemId, false, onSettled, onFailed, nullptr);
    } catch (const std::exception& error) {
        // The tap has ended by now, so the handler in OnPurchasePending would find no tap to
        // answer. The failure is therefore reported here from the copies, as a payment still
        // pending.
        base::LogError("[IAP] processing the order of '{}' threw: {}", productId, error.what());
        _callBackSettled = nullptr;
        _callBackPurchaseFailed = nullptr;
        if (onFailed) SafeInvoke("a failure callback", [&] { onFailed(std::string(PendingRetryCode)); });
    }
}

void BrekIAPManager::AnswerWaitingTapAsPending(const std::string& productId) {
    if (!_liveIntent) return;
    // A known product other than the tapped one leaves the tap alone. An empty or "unknown" one
    // might be the tap's own order, so the tap is answered and does not hang.
    if (!productId.empty() && productId != "unknown" && productId != _liveIntent->IapProductId) {
        base::LogWarning("[IAP] an order for '{}' threw while the tap for '{}' waits — the tap keeps waiting.",
                         productId, _liveIntent->IapProductId);
        return;
    }
    const FailedCallback onFailed = _liveOnFailed;
    const int tap = _liveTap;
    ClearLiveTap();
    EndTap(tap);
    _callBackSettled = nullptr;
    _callBackPurchaseFailed = nullptr;
    if (onFailed) SafeInvoke("a failure callback", [&] { onFailed(std::string(PendingRetryCode)); });
}

// Serves both paths. A tap is answered through onSettled or onFailed, a recovery step through
// onDone. An order whose receipt cannot be read is answered but not confirmed.
void BrekIAPManager::ProcessIapOrder(const Order& order, int itemId, bool isRecovery, SettledCallback onSettled,
                                     FailedCallback onFailed, std::function<void(IapPurchaseOutcome)> onDone) {
    const Receipt receipt = TryExtractReceipt(order);
    if (!receipt.ok) {
        base::LogError("[IAP] Slice-2: receipt extraction failed — NOT confirming (stays pending).");
        if (!isRecovery && onFailed) {
            _callBackSettled = nullptr;
            _callBackPurchaseFailed = nullptr;
            SafeInvoke("a failure callback", [&] { onFailed(std::string(ReceiptParseFailedCode)); });
        }
        if (onDone) SafeInvoke("a recovery step", [&] { onDone(IapPurchaseOutcome::NotSettled()); });
        return;
    }
    auto flow = std::make_shared<V5Flow>();
    flow->itemId = itemId;
    flow->productId = ProductIdOf(order).value_or("");
    flow->store = receipt.store;
    flow->receipt = receipt.data;
    flow->storeTxnId = order ? order->transactionId : "";
    flow->isRecovery = isRecovery;
    flow->path = isRecovery ? IapPurchasePath::Recovery : IapPurchasePath::Live;
    // Keeps its own hold on the order, since the answer comes long after this method returns. The
    // store is looked up only then, and may be without a controller.
    flow->confirm = [order] {
        if (platform::StorePort* store = Store(); store && store->HasController()) store->Confirm(order);
    };
    flow->onSettled = std::move(onSettled);
    flow->onFailed = std::move(onFailed);
    flow->onDone = std::move(onDone);
    // Only a live order needs a way into the queue; a recovery order reports back through onDone
    // instead. DropForChangedLogin uses it.
    if (!isRecovery) flow->requeue = base::Owned(this, [this, order] { _recoveryQueue.Enqueue(order); });
    RunV5(std::move(flow));
}

// Takes a made-up order along the real path, except that there is nothing to confirm and nothing
// to queue again. Two random 64-bit numbers give an id of 32 hex digits, so each purchase counts
// as a new payment.
void BrekIAPManager::SimulateEditorPurchase(const PurchaseIntent& intent, const SettledCallback& onSettled,
                                            const FailedCallback& onFailed) {
    auto order = std::make_shared<platform::StoreOrder>();
    order->transactionId =
        fmt::format("EDITOR_{:016x}{:016x}", base::CosmeticRandom().Next(), base::CosmeticRandom().Next());
    order->cart = {intent.IapProductId};
    const Receipt receipt = TryExtractReceipt(order);
    base::Log("[IAP] simulated purchase of {} ({})", intent.ToString(), order->transactionId);
    auto flow = std::make_shared<V5Flow>();
    flow->itemId = intent.ItemId;
    flow->productId = intent.IapProductId;
    flow->store = receipt.store;
    flow->receipt = receipt.data;
    flow->storeTxnId = order->transactionId;
    flow->confirm = [] { base::Log("[IAP] a simulated order needs no confirmation"); };
    flow->onSettled = onSettled;
    flow->onFailed = onFailed;
    RunV5(std::move(flow));
}

void BrekIAPManager::RunV5(std::shared_ptr<V5Flow> flow) {
    const std::string xReqId = IapService::XReqId(flow->storeTxnId);
    PurchaseItemRequest request{flow->itemId, PurchaseItemExtraData{flow->store, flow->receipt}};
    // The login at the time of sending. Answers compare it with the current one, so that a
    // purchase is not credited to an account that logged in meanwhile.
    flow->login = ShopConfigLoginIntake::LoginGeneration();
    if (flow->path == IapPurchasePath::Live) {
        // The number inside does not matter; the pointer is the mark. EndLiveAnswer compares it to
        // see whether this flow is still the one being waited for.
        flow->answerToken = std::make_shared<int>(0);
        _liveAnswerAwaited = flow->answerToken;
        _liveAnswerLogin = flow->login;
    }
    try {
        APIUtils::PostAPI<PurchaseItemV5Response>(
            Owner::WholeRun(), request, APIConfig::Instance()->GetURI(RequestString::PURCHASE_V5),
            base::Owned(this, [this, flow](PurchaseItemV5Response answer) { OnV5Answer(flow, answer); }),
            base::Owned(this, [this, flow] { OnV5Failure(flow, "TIMEOUT"); }),
            base::Owned(this, [this, flow](ErrorResponse) { OnV5Failure(flow, "ERROR"); }),
            {{APIUtils::X_REQ_ID, xReqId}});
    } catch (...) {
        // With nothing sent, no callback will come to end the wait, so it ends here. The exception
        // goes on to the caller, which answers the tap.
        EndLiveAnswer(*flow);
        throw;
    }
    // A 401 is taken over by the re-login and answers none of the three; nor may a lost request keep the tap.
    engine::DelayedCall(Owner::WholeRun(), AnswerWatchdogSeconds, base::Owned(this, [this, flow] {
                            // Tested first, so that the watchdog of an order finished long ago
                            // does not log a late failure.
                            if (!flow->answered) OnV5Failure(flow, "WATCHDOG");
                        }));
}

void BrekIAPManager::OnV5Answer(const std::shared_ptr<V5Flow>& flow, const PurchaseItemV5Response& answer) {
    // Taken before the checks, so an answer that is then dropped or left pending also shuts out
    // the time-out and the watchdog.
    if (std::exchange(flow->answered, true)) return;
    if (flow->login != ShopConfigLoginIntake::LoginGeneration()) return DropForChangedLogin(flow);
    const bool success = base::ToUpper(answer.status) == "SUCCESS";
    if (!success) {
        base::LogError("[IAP] Slice-2: v5 non-success (status={}) — NOT confirming (stays pending).", answer.status);
        return StayPending(flow);
    }
    base::Log("[SHOPFLOW] v5 OK txId={} grantedItems={} firstPurchaseBonus={} isRecovery={}",
              answer.paymentTransactionId, base::JsonText(answer.grantedItems),
              answer.firstPurchaseBonus ? (*answer.firstPurchaseBonus ? "true" : "false") : "null", flow->isRecovery);
    // Paid out once, by the economy's ledger of applied payments; only then is the store told.
    Economy().CreditStoreOrder(
        answer, {.done = base::Owned(
                     this, [this, flow, answer](const StoreOrderCredit& credit) { OnCredited(flow, answer, credit); }),
                 .refused = base::Owned(this, [this, flow, id = answer.paymentTransactionId](const EconomyRefusal& no) {
                     base::LogError("[IAP] credit of txId={} failed — NOT confirming (stays pending): {}", id, no.why);
                     StayPending(flow);
                 })});
}

// The end of a successful order, for a first credit and a repeated one alike. A repeat has been
// paid before, so it skips the attribution, but it is still confirmed and reported, which lets the
// store drop it.
void BrekIAPManager::OnCredited(const std::shared_ptr<V5Flow>& flow, const PurchaseItemV5Response& answer,
                                const StoreOrderCredit& credit) {
    // Comes before all else, so that a late error or time-out can no longer turn a credited order
    // into a pending one.
    flow->committed = true;
    if (credit.balances) SafeInvoke("the balances", [&] { EconomyApplier::Apply(*credit.balances); });
    if (credit.fresh) {
        base::Log("[IAP] credited + recorded applied_iap_tx({}).", answer.paymentTransactionId);
        const std::optional<MetaStoreProduct> product = MetaProductOf(GetProductInfo(flow->productId));
        SafeInvoke("the attribution", [&] {
            MetaPurchaseHook::LogFreshCredit(flow->productId, std::to_string(flow->itemId),
                                             product ? &*product : nullptr);
        });
    } else {
        base::Log("[IAP] txId={} already applied — skip credit (idempotent).", answer.paymentTransactionId);
    }
    // Follows the credit, never the other way round: an order confirmed too early would not be
    // delivered again if the credit failed.
    SafeInvoke("the store's confirmation", flow->confirm);
    if (flow->path == IapPurchasePath::Live) {
        SafeInvoke("the state push", [] {
            if (PushScheduler* push = PushScheduler::Instance()) push->SendCoordinatedPush();
        });
    }
    const IapPurchaseOutcome outcome =
        IapPurchaseOutcomeRule::Decide(IapPurchaseStatus::Success, credit.fresh, answer.firstPurchaseBonus,
                                       IapService::SummarizeGrantedItems(answer.grantedItems), flow->path);
    if (outcome.MarksBonusUsed) SafeInvoke("the bonus mark", [] { ShopPromotionRuntime::MarkBonusUsed(); });
    // The wait ends before the listeners and callbacks below run, so they no longer find this
    // purchase awaiting its answer.
    EndLiveAnswer(*flow);
    PurchaseSettled.Raise();
    if (flow->path == IapPurchasePath::Live && flow->onSettled) {
        SafeInvoke("the settled callback", [&] { flow->onSettled(outcome); });
        _callBackSettled = nullptr;
        _callBackPurchaseFailed = nullptr;
    }
    if (flow->onDone) SafeInvoke("a recovery step", [&] { flow->onDone(outcome); });
}

void BrekIAPManager::OnV5Failure(const std::shared_ptr<V5Flow>& flow, std::string_view what) {
    // Looked at before the answered flag, since a credited order has that set too, and this way
    // the late failure gets its own warning. The player is told nothing.
    if (flow->committed) {
        base::LogWarning("[IAP] v5 {} after the answer was credited — not a failure", what);
        return EndLiveAnswer(*flow);
    }
    if (std::exchange(flow->answered, true)) return;
    if (flow->login != ShopConfigLoginIntake::LoginGeneration()) return DropForChangedLogin(flow);
    base::LogWarning("[IAP] Slice-2: v5 {} — NOT confirming (stays pending, re-delivered next init).", what);
    StayPending(flow);
}

void BrekIAPManager::EndLiveAnswer(const V5Flow& flow) {
    // A flow may end only its own wait. If a newer live purchase has put its token in place, the
    // older one leaves it alone. A second call for the same flow finds the pointer reset and
    // raises nothing.
    if (flow.path != IapPurchasePath::Live || !flow.answerToken || _liveAnswerAwaited != flow.answerToken) return;
    _liveAnswerAwaited.reset();
    PurchaseAnswered.Raise();
}

// The common end of failed requests, answers without success and refused credits. The order is not
// confirmed, so the store keeps it. The popup and the failure callback are for a live tap; a
// recovery step learns of it through onDone alone.
void BrekIAPManager::StayPending(const std::shared_ptr<V5Flow>& flow) {
    EndLiveAnswer(*flow);
    if (flow->path == IapPurchasePath::Live) {
        ShowIapPendingPopup();
        _callBackSettled = nullptr;
        _callBackPurchaseFailed = nullptr;
        if (flow->onFailed) SafeInvoke("a failure callback", [&] { flow->onFailed(std::string(PendingRetryCode)); });
    }
    if (flow->onDone) SafeInvoke("a recovery step", [&] { flow->onDone(IapPurchaseOutcome::NotSettled()); });
}

// The answer belongs to the login that sent the order, so nothing of it is applied. A live order
// goes into the recovery queue to be tried again, and its tap gets a code of its own, without the
// pending popup.
void BrekIAPManager::DropForChangedLogin(const std::shared_ptr<V5Flow>& flow) {
    base::LogWarning("[IAP] purchase answer arrived after the login changed — NOT credited, confirmed or shown.");
    EndLiveAnswer(*flow);
    if (flow->path == IapPurchasePath::Live) {
        if (flow->requeue) SafeInvoke("the requeue", flow->requeue);
        _callBackSettled = nullptr;
        _callBackPurchaseFailed = nullptr;
        if (flow->onFailed) SafeInvoke("a failure callback", [&] { flow->onFailed(std::string(LoginChangedCode)); });
    }
    if (flow->onDone) SafeInvoke("a recovery step", [&] { flow->onDone(IapPurchaseOutcome::NotSettled()); });
}

}  // namespace game
