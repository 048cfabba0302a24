// The store orders that were paid while no tap waited for them, credited one after the other when the main menu
// starts, when the shop opens, or when a new configuration maps a product that no item stood for. Each credited order
// shows its reward before the next one is sent.
#include "backend/push/push_scheduler.h"
#include "backend/session/shop_promotion_runtime.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/config/config_manager.h"
#include "core/config/menu_tables.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/text/texts.h"
#include "engine/time/timer.h"
#include "offline/logic/shop_catalog.h"
#include "offline/shop/iap_service.h"
#include "platform/device.h"
#include "shop/iap_manager.h"
#include "shop/shop_confirm.h"
#include "shop/shop_view.h"
#include "store/device/account_identities.h"
#include "store/device/app_meta_store.h"
#include "ui/popups/popup_manager.h"
#include "ui/sprites/sprite_manager.h"

namespace game {
namespace {

using Popup = BrekConstant::Popup;

constexpr char kEmptyGuid[] = "00000000-0000-0000-0000-000000000000";

// Called by RecoverNext once the queue is empty, so one run asks for one push however many orders
// it credited. An exception is only logged, because the orders are already settled by then and a
// failed push must not undo or interrupt that.
void PushNow() {
    try {
        if (PushScheduler* push = PushScheduler::Instance()) push->SendCoordinatedPush();
    } catch (const std::exception& error) {
        base::LogError("[IAP] the state push could not be asked for: {}", error.what());
    }
}

}  // namespace

// The entry point for every recovery run. It may be called at any time and as often as wanted: a
// run already going, an empty queue or a missing network ends the call before anything is sent.
void BrekIAPManager::RunPendingRecovery() {
    _menuReached = true;
    TellOfUnreadableOrders();
    // Online, orders can be matched to items only with the back end's list, so an unready store is
    // started first. StartOnlineStore calls back here only if the store did become ready, which
    // keeps the two from calling each other in a circle.
    if (!Economy().ShopNeeds().ordersOnDevice && !IsStoreReady()) return StartOnlineStore();
    // Held and parked orders are looked at before the pending count is tested, since either step
    // can put orders back in the queue. With nothing pending and one parked order that now maps to
    // an item, the count becomes 1 and the run starts.
    ReleaseOwnedOrders();
    UnparkMappedOrders();
    if (_recoveryRunning || _recoveryQueue.PendingCount() == 0 || !platform::Device().isNetworkReachable) return;
    // Stays true across the asynchronous answers and the reward popups, until RecoverNext finds
    // the queue empty or RequeueAndStop ends the run. A road that neither advances nor requeues
    // would leave it set and block every later run.
    _recoveryRunning = true;
    base::Log("[SHOPFLOW] IAP pending-recovery START — queued={} tx (sequential, popup-acked).",
              _recoveryQueue.PendingCount());
    RecoverNext();
}

// Only items flagged iap give a product id to the store. The whole list goes to EconomyApplier, as
// the online branch of ResolveOrderItem looks orders up in the shop data by product id.
void BrekIAPManager::TakeShopList(const std::vector<ShopDataResponse>& items) {
    std::vector<std::string> ids;
    for (const ShopDataResponse& item : items) {
        if (item.iap) ids.push_back(item.iapProductId);
    }
    EconomyApplier::Apply(items);
    UpdateListBundleId(ids);
}

// Online the back end lists the shop's items only to a player signed in, and the store starts once it has: the orders
// that it delivers again then are recovered at once.
void BrekIAPManager::StartOnlineStore() {
    // Lets one start run at a time. The flag is cleared when the initialisation ends or the list
    // is refused, so a later RunPendingRecovery can try again after a failure.
    if (std::exchange(_onlineStoreStarting, true)) return;
    Economy().ShopItems({.done = base::Owned(this,
                                             [this](const std::vector<ShopDataResponse>& items) {
                                                 TakeShopList(items);
                                                 InitIAP(base::Owned(this, [this] {
                                                     _onlineStoreStarting = false;
                                                     // The initialisation can end without a ready store.
                                                     // Calling RunPendingRecovery then would lead
                                                     // straight back to StartOnlineStore and ask for the
                                                     // list again, so it waits for the next outside call
                                                     // instead.
                                                     if (IsStoreReady()) RunPendingRecovery();
                                                 }));
                                             }),
                         .refused = base::Owned(this, [this](const EconomyRefusal& no) {
                             _onlineStoreStarting = false;
                             base::LogWarning("[IAP] the shop's list did not come ({}); the store starts with the shop",
                                              no.why);
                         })});
}

void BrekIAPManager::OpenShop(const std::vector<ShopDataResponse>& items, Action ready) {
    if (!Economy().ShopNeeds().ordersOnDevice) {
        std::vector<std::string> ids;
        for (const ShopDataResponse& item : items) {
            if (item.iap) ids.push_back(item.iapProductId);
        }
        UpdateListBundleId(ids);
        // The tabs are filled even if the store did not become ready; only the recovery depends on
        // that. SafeInvoke keeps an exception in the filling from preventing the recovery that
        // follows it.
        return InitIAP(base::Owned(this, [this, ready = std::move(ready)] {
            SafeInvoke("the shop's filling", ready);
            if (IsStoreReady()) RunPendingRecovery();
        }));
    }
    base::Log("[SHOPFLOW] Shop opened OFFLINE — catalog {} items (from ShopCatalog mirror, no GET /shopping/items).",
              items.size());
    // The shop is filled before anything touches the store, so a slow or failed initialisation
    // does not delay it. The recovery below does not wait for the store either: it works on the
    // orders already queued.
    SafeInvoke("the shop's filling", ready);
    if (!IsStoreReady() && platform::Device().isNetworkReachable) {
        base::Log("[SHOPFLOW] IAP store not ready at Shop open — kicking off background re-init.");
        InitIAP({});
    }
    RunPendingRecovery();
}

bool BrekIAPManager::LoginFinished() {
    return ShopPromotionRuntime::LoginSnapshot() != nullptr;
}

// Moves held orders back to the queue when AccountOf no longer answers Hold, which includes orders
// that carry no token. Before the login has finished nothing moves, as the current account is not
// settled yet. Returns how many moved, and 0 on an exception.
int BrekIAPManager::ReleaseOwnedOrders() {
    if (!LoginFinished()) return 0;
    try {
        const int moved = _recoveryQueue.ReleaseHeld(
            [this](const Order& order) { return AccountOf(order) != OrderAccountMatch::Hold; });
        if (moved > 0)
            base::Log("[IAP] {} held order(s) belong to the account logged in now — back in the recovery queue.",
                      moved);
        return moved;
    } catch (const std::exception& error) {
        base::LogError("[IAP] the held orders could not be looked at: {}", error.what());
        return 0;
    }
}

// Asks ResolveOrderItem again for each parked order and requeues those that now find an item. An
// order without a product id is looked up as an empty one. OnConfigChangedRemapParked uses the
// returned count to decide whether a run is worth starting.
int BrekIAPManager::UnparkMappedOrders() {
    try {
        const int moved = _recoveryQueue.UnparkMapped(
            [](const Order& order) { return ResolveOrderItem(ProductIdOf(order).value_or("")).IsFound(); });
        if (moved > 0) base::Log("[IAP] {} parked order(s) now map to an item — back in the recovery queue.", moved);
        return moved;
    } catch (const std::exception& error) {
        base::LogError("[IAP] the parked orders could not be looked at: {}", error.what());
        return 0;
    }
}

// Handles orders from the head until one is handed over for crediting, then returns; the rest of
// the run continues from that order's callbacks. Orders of another account or without an item are
// set aside in the loop. With A held, B parked and C good, one call holds A, parks B and sends C.
void BrekIAPManager::RecoverNext() {
    while (true) {
        const Order* headSlot = _recoveryQueue.Head();
        if (!headSlot) {
            _recoveryRunning = false;
            return PushNow();
        }
        // Copied out of the queue, because holding, parking or settling changes the queue that
        // headSlot points into, and because the callbacks below still need the order after this
        // call has returned.
        const Order head = *headSlot;
        const std::string productId = ProductIdOf(head).value_or("");
        if (AccountOf(head) == OrderAccountMatch::Hold) {
            base::LogWarning("[IAP] recovery: order for product '{}' belongs to another account — held.", productId);
            _recoveryQueue.HoldHead();
            continue;
        }
        const StoreOrderItem item = ResolveOrderItem(productId);
        if (!item.IsFound()) {
            base::LogWarning("[IAP] recovery: product '{}' maps to no item — parked until a config maps it.",
                             productId);
            _recoveryQueue.ParkHead();
            continue;
        }
        // Several roads may call advance for the same order, such as a popup's onHidden after the
        // catch below has already advanced. The shared flag lets only the first through, so that
        // two orders are never sent side by side.
        auto advanced = std::make_shared<bool>(false);
        const Action advance = base::Owned(this, [this, advanced] {
            if (!std::exchange(*advanced, true)) RecoverNext();
        });
        const auto onDone = base::Owned(this, [this, head, item, productId, advance](IapPurchaseOutcome outcome) {
            // An outcome without Confirm ends the run instead of advancing, so a back end that is
            // failing is not asked for every remaining order in turn.
            if (!outcome.Confirm) return RequeueAndStop(head);
            // Settled before the reward is shown: advance leads to RecoverNext, which reads the
            // head again and would otherwise send this same order a second time.
            _recoveryQueue.Settle(head);
            if (!outcome.ShowReward) {
                base::Log(
                    "[IAP] Slice-2 recovery: txId already applied — suppress duplicate reward popup, advance queue.");
                return advance();
            }
            try {
                ShowRecoveryReward(item, productId, outcome, advance);
            } catch (const std::exception& error) {
                base::LogError("[IAP] the recovered reward could not be shown: {}", error.what());
                advance();
            }
        });
        try {
            // Both roads end in onDone. The online one also receives advance, because an order
            // refused for good shows its own message and then goes on without passing through
            // onDone.
            if (!Economy().ShopNeeds().ordersOnDevice) return RecoverOnline(head, item.ItemId, onDone, advance);
            ProcessIapOrder(head, item.ItemId, true, nullptr, nullptr, onDone);
        } catch (const std::exception& error) {
            base::LogError("[IAP] recovery of '{}' threw: {}", productId, error.what());
            RequeueAndStop(head);
        }
        return;
    }
}

// The store could not read all the orders it kept: the player is told, with where the damaged record is, so that
// whatever was paid and never arrived can be asked of the store. Told once the menu is up, and never over another
// message, which would take its place.
void BrekIAPManager::OnOrdersUnreadable(const platform::StoreUnreadableOrders& report) {
    base::LogWarning("[IAP] the store could not read every order it kept; its record is kept in {}",
                     report.keptIn.string());
    _unreadableOrders.push_back(report.keptIn);
    // Before the menu is up the path just waits in the list, and RunPendingRecovery tells of it
    // later.
    if (_menuReached) TellOfUnreadableOrders();
}

void BrekIAPManager::TellOfUnreadableOrders() {
    if (_unreadableOrders.empty() || _unreadableNoticeWaits) return;
    BrekPopupManager* popups = BrekPopupManager::Instance();
    // If a message is showing, the notice waits for it to hide and then runs the whole check
    // again, since another message may have opened during the delay. The flag allows one such
    // wait, so repeated calls do not add more subscriptions.
    if (engine::Popup* open = popups->GetPopup(Popup::PopupMessage, false); open && !open->IsHidden()) {
        _unreadableNoticeWaits = true;
        open->onHidden.Subscribe(this, [this] {
            engine::DelayedCall(this, BusyConfirmRetrySeconds, [this] {
                _unreadableNoticeWaits = false;
                TellOfUnreadableOrders();
            });
        });
        return;
    }
    const std::filesystem::path keptIn = _unreadableOrders.front();
    // Removed before the recursive call, so each call has one path fewer. With two paths, the
    // first is shown, and the recursion then normally finds that message open and leaves the
    // second waiting for it to hide.
    _unreadableOrders.erase(_unreadableOrders.begin());
    popups->ShowMessage(Tr("NOTICE"), Tr("STORE_ORDERS_UNREADABLE", keptIn.string()));
    TellOfUnreadableOrders();  // the next one, once this one has gone
}

// An order that was not credited goes behind the others, so that one the back end refuses for good cannot keep every
// order after it from being credited; the run stops, and the next one starts with the order that was behind it.
void BrekIAPManager::RequeueAndStop(const Order& order) {
    // The queue may have changed while the answer was on its way. Requeueing without this
    // comparison could push a different order to the back. From A, B, C with A failing, the queue
    // becomes B, C, A.
    if (const Order* head = _recoveryQueue.Head(); head && *head == order) _recoveryQueue.RequeueHead();
    _recoveryRunning = false;
}

// Translates the back end's answer into what RecoverNext expects. Credited asks for confirmation
// and a reward, and Kept becomes NotSettled, which requeues the order and stops the run. An
// unreadable receipt is treated like Kept, without sending anything.
void BrekIAPManager::RecoverOnline(const Order& order, int itemId, std::function<void(IapPurchaseOutcome)> onDone,
                                   Action advance) {
    const Receipt receipt = TryExtractReceipt(order);
    if (!receipt.ok) {
        base::LogError("[IAP] recovery: the receipt of '{}' cannot be read — it stays with the store",
                       ProductIdOf(order).value_or(""));
        return onDone(IapPurchaseOutcome::NotSettled());
    }
    SendOnlineOrder(order, itemId, receipt,
                    base::Owned(this, [this, order, onDone, advance](OnlineAnswer answer, const PurchaseItemResponse&) {
                        if (answer != OnlineAnswer::RefusedForGood)
                            return onDone(answer == OnlineAnswer::Credited
                                              ? IapPurchaseOutcome{.Confirm = true, .ShowReward = true}
                                              : IapPurchaseOutcome::NotSettled());
                        // A final refusal takes the order off the queue here, as onDone would
                        // either show a reward or requeue it. The run goes on when the player
                        // closes the message, through advance.
                        _recoveryQueue.Settle(order);
                        BrekPopupManager::Instance()->ShowMessage(Tr("ERROR"), Tr("IAP_PURCHASE_REFUSED"),
                                                                  BrekConstant::ButtonMessage::Ok, {}, false, advance);
                    }));
}

void BrekIAPManager::OnConfigChangedRemapParked() {
    // The order of the tests matters: nothing is unparked before the login has finished, and the
    // checks further down run only when at least one order moved.
    if (!LoginFinished() || UnparkMappedOrders() == 0) return;
    BrekPopupManager* popups = BrekPopupManager::Existing();
    // A reward may interrupt only an open shop with no purchase under way, no locked click and no
    // confirmation or message on top. Otherwise the unparked orders stay in the queue for the next
    // RunPendingRecovery.
    if (!popups || _liveIntent || ShopView::IsLockedClick() || !popups->IsShowPopup(Popup::PopupShop) ||
        popups->IsShowPopup(Popup::PopupShopConfirm) || popups->IsShowPopup(Popup::PopupMessage)) {
        return;
    }
    RunPendingRecovery();
}

std::optional<int> BrekIAPManager::CatalogItemIdOf(std::string_view productId) {
    const ShopCatalog::Entry* entry = ShopCatalog::GetByIapProductId(productId);
    return entry ? std::optional(entry->Id) : std::nullopt;
}

// Finds the item that a store product stands for, from the back end's list online, or from the
// configuration's product index and the local catalog on the device. Unknown makes RecoverNext
// park the order, so a product missing today is not lost.
StoreOrderItem BrekIAPManager::ResolveOrderItem(const std::string& productId) {
    if (!Economy().ShopNeeds().ordersOnDevice) {
        // Online the item is the back end's, of the list that it gave.
        for (const ShopDataResponse& item : BrekDataManager::Instance()->GetAllShopData()) {
            // The empty check keeps an order without a product id from matching a list item whose
            // own product id is empty.
            if (item.iap && !productId.empty() && item.iapProductId == productId)
                return {StoreOrderItemSource::Catalog, item.itemId, item.itemId};
        }
        return StoreOrderItem::Unknown();
    }
    const auto& config = ShopPromotionRuntime::Config();
    // The configuration may not be there yet; the resolver then gets a null index along with the
    // catalog lookup.
    return StoreOrderItemResolver::Resolve(productId, config ? &config->productIndex : nullptr, &CatalogItemIdOf);
}

// Every way out must lead to advance exactly when the player has seen the reward, or at once if
// nothing can be shown, because the run stands still until then. An exception is left to the
// caller, which logs it and advances.
void BrekIAPManager::ShowRecoveryReward(const StoreOrderItem& item, const std::string& productId,
                                        const IapPurchaseOutcome& outcome, Action advance) {
    const ShopCatalog::Entry* entry = ShopCatalog::GetById(item.ArtItemId);
    const ConfigShopRecord* record = ConfigManager::Instance()->ConfigShop().GetDataById(item.ArtItemId);
    BrekPopupManager* popups = BrekPopupManager::Instance();
    if (!entry || !record) {
        base::LogWarning("[IAP] recovery: no shop art for art item {} (item {}) — falling back to minimal notice.",
                         item.ArtItemId, item.ItemId);
        const std::string text =
            entry && !entry->ItemName.empty() ? std::string(entry->ItemName) : Tr("SHOP_CONFIRM_SUCCESS_MESSAGE");
        popups->ShowMessage(Tr("NOTICE"), text, BrekConstant::ButtonMessage::Ok, {}, false, advance);
        return;
    }
    // The confirmation popup is looked at first, and the message popup only if that one is missing
    // or hidden. Once the one found has gone, the whole method runs again, so a second popup
    // opened meanwhile is waited for too.
    engine::Popup* open = popups->GetPopup(Popup::PopupShopConfirm, false);
    if (!open || open->IsHidden()) open = popups->GetPopup(Popup::PopupMessage, false);
    if (open && !open->IsHidden()) {
        // A live purchase's reward, or a message, is on screen: this one follows it.
        open->onHidden.Subscribe(this, [this, item, productId, outcome, advance] {
            engine::DelayedCall(this, BusyConfirmRetrySeconds, [this, item, productId, outcome, advance] {
                // This runs from a timer, outside the try block in RecoverNext. Without its own
                // catch, an exception here would skip advance and leave _recoveryRunning set.
                try {
                    ShowRecoveryReward(item, productId, outcome, advance);
                } catch (const std::exception& error) {
                    base::LogError("[IAP] the recovered reward could not be shown: {}", error.what());
                    advance();
                }
            });
        });
        return;
    }
    auto data = std::make_shared<ItemShopConfirmProp>();
    data->ItemName = std::string(entry->ItemName);
    // The item that was credited, which can differ from ArtItemId, the one that the name, sprite
    // and quantity are taken from.
    data->itemId = item.ItemId;
    data->ShopType = record->type;
    data->ItemSprite = SpriteManager::Instance()->GetUISprite(record->image);
    data->StrPrices = "0";
    data->StrDecs = IapService::RewardAmountText(record->type, outcome, ShopAmountText::Of(entry->Quantity));
    data->PackageName = productId;
    data->IsPurchaseByMoney = true;
    data->PropertyCode = base::ToUpper(entry->PropertyCode);
    data->IsPurchased = true;
    data->PackQuantity = entry->Quantity;
    data->Bonus = outcome.ShowCongratulation && record->type == BrekConstant::ShopType::Flower
                      ? FirstPurchaseBonusText::Of(outcome.RewardQuantity, entry->Quantity)
                      : FirstPurchaseBonus::None();
    engine::Popup* popup = popups->ShowPopup(Popup::PopupShopConfirm, PopupShopConfirmProperties{data, nullptr});
    // Without a popup there is no onHidden to wait for, so the run moves on at once.
    if (!popup) return advance();
    popup->onHidden.Subscribe(this, [advance] { advance(); });
}

// Decides whose order this is by comparing the token it carries with tokens computed from the
// accounts known on this device. A missing order or a blank token gives NoToken, which RecoverNext
// does not hold back.
OrderAccountMatch BrekIAPManager::AccountOf(const Order& order) const {
    if (!order) return OrderAccountMatch::NoToken;
    const AccountIdentities identities = KnownAccountIdentities();
    const bool apple = order->appAccountToken && !order->appAccountToken->empty() &&
                       OrderAccountRule::Normalize(*order->appAccountToken) != OrderAccountRule::Normalize(kEmptyGuid);
    const std::string token = apple ? *order->appAccountToken : order->obfuscatedAccountId;
    if (base::Trim(token).empty()) return OrderAccountMatch::NoToken;
    // Account names are turned into the same form as the order's token, GUID or hex, since the two
    // forms of one name would not compare equal. Empty names are skipped, as they identify no
    // account.
    const auto candidates = [apple](const std::vector<std::string>& names) {
        std::vector<std::string> tokens;
        for (const std::string& name : names) {
            if (name.empty()) continue;
            tokens.push_back(apple ? IapService::AccountTokenGuid(name) : IapService::AccountTokenHex(name));
        }
        return tokens;
    };
    return OrderAccountRule::Decide(token, candidates(identities.Current), candidates(identities.Others),
                                    identities.AccountsKnown);
}

AccountIdentities BrekIAPManager::KnownAccountIdentities() const {
    const std::string userCode = CurrentUserCode();
    // Declared outside the try block so that the fallback keeps what was read: if only the account
    // list fails, the active user id is still passed on; if the id itself fails, it stays empty.
    std::string activeUserId;
    try {
        activeUserId = AppMetaStore::GetActiveUserId();
        return AccountIdentities::Split(AppMetaStore::GetAccounts(), activeUserId, userCode);
    } catch (const std::exception& error) {
        base::LogError("[IAP] the accounts of this device could not be read: {}", error.what());
        return AccountIdentities::Unknown(activeUserId, userCode);
    }
}

}  // namespace game
