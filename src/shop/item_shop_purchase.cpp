// What a tap on a shop card does: a purchase with flower opens the confirmation popup, which buys; a purchase with
// money passes the checks the gate policy asks for, warns a guest, and goes to the store. Its outcome comes back here.
#include "backend/client/api_utils.h"
#include "backend/records/shop_records.h"
#include "backend/session/guest_online_gate.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/audio/audio_manager.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/economy/economy_port.h"
#include "core/player/cool_down_manager.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/text/texts.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "offline/shop/iap_service.h"
#include "platform/device.h"
#include "shop/iap_manager.h"
#include "shop/item_shop.h"
#include "shop/offer_check_gate.h"
#include "shop/shop_confirm.h"
#include "shop/shop_view.h"
#include "telemetry/analytics_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"
#include "ui/review/in_app_review.h"

namespace game {
namespace {

using BrekConstant::Popup;
using BrekConstant::ShopType;

constexpr float kGuestWarningTextSize = 40;

void LogPurchase(PurchaseStatus status, std::string_view productId) {
    BrekAnalyticsManager::Instance()->LogPurchaseEvent(status, productId);
}

// The title is passed as a text key and translated here, while the text must arrive already
// translated.
void Message(std::string_view titleKey, const std::string& text, Action onOk = {},
             float size = BrekPopupManager::kMessageTextSize) {
    BrekPopupManager::Instance()->ShowMessage(Tr(titleKey), text, BrekConstant::ButtonMessage::Ok, {}, false,
                                              std::move(onOk), size);
}

// "REMOVE_ADS" is Remove_ads, "FLOWER" is Flower.
std::optional<ShopType> ShopTypeOf(std::string_view category) {
    // The empty category leaves first because name[0] is written below. The cast to unsigned char
    // is needed as well, since std::toupper is undefined for a negative char.
    if (category.empty()) return std::nullopt;
    std::string name = base::ToLower(category);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return base::ParseEnum<ShopType>(name);
}

// The SUCCESS event spells the product id with underscores, so "a.b.c" is logged as "a_b_c"; the
// START, FAIL and CANCEL events below carry the id with its dots.
void Celebrate(std::string_view packageName) {
    HapticFeedbackController::Instance()->PlayLightVibration();
    BrekAudioManager::Instance()->PlaySfx(AudioName::Reward);
    LogPurchase(PurchaseStatus::SUCCESS, base::ReplaceAll(packageName, ".", "_"));
    BrekInAppReview::Instance()->ShowInAppReview(true);
}

}  // namespace

// Freezes what the card shows at the moment of the tap, then picks the check that must pass first.
// Each route that passes ends in ContinuePurchase, which works from the _tap fields and not from
// the live card, because the card may change while an answer is awaited.
void ItemShop::OnClickedItem() {
    PlayButtonSound();
    if (ShopView::IsLockedClick()) return;
    if (!_sellable) {
        base::Log("[Shop] the card of item {} is not for sale", _data.itemId);
        return;
    }
    // Only a money card has an intent. A flower card, or one without data, clears it so that the
    // intent of an earlier tap cannot reach the store.
    if (_hasData && _data.iap) {
        _tapIntent = ShowsOffer() ? PurchaseIntent::ForDiscount(_slot->BuyItemId, _slot->EventCode.value_or(""),
                                                                _slot->BuyIapProductId.value_or(""))
                                  : PurchaseIntent::ForBase(_data.itemId, _data.iapProductId);
        _tapBonusMultiplier = ShownBonusMultiplier;
    } else {
        _tapIntent.reset();
        _tapBonusMultiplier = 0;
    }
    // This has to come before the switch: the branches may run ContinuePurchase at once, and it
    // returns without doing anything when _tapData is empty.
    CaptureTap();
    // A card without data still probes the server, but CaptureTap has left _tapData empty, so such
    // a tap can bring up a notice and never a purchase.
    _tapCheck = _hasData ? ShopPurchaseGatePolicy::Decide(_data.iap, _tapIntent && _tapIntent->IsDiscount,
                                                          _tapBonusMultiplier > 1)
                         : ShopTapCheck::Probe;
    switch (_tapCheck) {
        // Only the network is tested here, as the offer itself is checked later by the
        // PreStoreCheck that ContinuePurchase hands to the store.
        case ShopTapCheck::OfferCheck: return EnsureNetworkThen([this] { BeginPurchaseFlow(); });
        case ShopTapCheck::None:
            // Where the device sells for flower, no back end is asked, and so no token.
            if (!Economy().ShopNeeds().tokenBeforeFlowerPurchase) return ContinuePurchase();
            return BeginPurchaseFlow();
        case ShopTapCheck::Probe: return EnsureServerAliveThen([this] { BeginPurchaseFlow(); });
    }
}

// Copies the card into the _tap fields. For an offer the item id and product id come from the
// slot, while the quantity, category and the rest stay those of the base card. Both resets come
// before the early return, so a card without data leaves nothing of the previous tap to buy.
void ItemShop::CaptureTap() {
    _tapData.reset();
    _tapQuantityText.clear();
    if (!_hasData) return;
    ShopDataResponse data = _data;
    if (ShowsOffer()) {
        data.itemId = _slot->BuyItemId;
        data.iapProductId = _slot->BuyIapProductId.value_or("");
    }
    _tapData = data;
    _tapSprite = icItem->picture;
    // A tower card with a config id is described by the name written on it, every other card by
    // its quantity.
    _tapQuantityText = _data.itemName == "Tower" && _configId ? txtName->Text() : ShopAmountText::Of(_data.quantity);
}

// Runs the action before returning, or shows the notice in its place. Where purchases need no back
// end, the network is not looked at.
void ItemShop::EnsureNetworkThen(Action action) {
    if (Economy().ShopNeeds().backEndBeforeStore && !platform::Device().isNetworkReachable)
        return Message("NOTICE", Tr("NETWORK_REQUIRED"));
    action();
}

void ItemShop::ShowServerNoResponse() {
    Message("NOTICE", Tr("SERVER_NO_RESPONSE"));
}

// Asks the back end for a sign of life before the action. Without a back end the action runs at
// once, and without a network the notice comes before the loading screen is raised, so nothing has
// to be hidden again.
void ItemShop::EnsureServerAliveThen(Action action) {
    if (!Economy().ShopNeeds().backEndBeforeStore) return action();
    if (!platform::Device().isNetworkReachable) return Message("NOTICE", Tr("NETWORK_REQUIRED"));
    BrekPopupManager::Instance()->ShowLoading();
    // The content of the reply is not read: its arrival is the proof. Loading is hidden before the
    // action, which may open a popup of its own.
    const auto alive = base::Owned(this, [action](const base::Json&) {
        BrekPopupManager::Instance()->HideLoading();
        action();
    });
    // Captures nothing of the card, so the notice can be shown whether or not the card still
    // exists. It serves both unsuccessful endings of the request, and each ending has to hide the
    // loading screen.
    const auto silent = [] {
        BrekPopupManager::Instance()->HideLoading();
        ShowServerNoResponse();
    };
    APIUtils::GetAPI<base::Json>(Owner::WholeRun(), nullptr,
                                 APIConfig::Instance()->GetURI(RequestString::ACTUATOR_INFO), alive, silent,
                                 [silent](ErrorResponse) { silent(); });
}

void ItemShop::ShowGuestAccountWarning(Action onConfirm) {
    Message("NOTICE", Tr("GUEST_ACCOUNT_PURCHASE_WARNING"), std::move(onConfirm), kGuestWarningTextSize);
}

// Gets the token first and asks about the guest account only afterwards. A guest paying with money
// continues from the warning's Ok; a flower purchase goes straight on.
void ItemShop::BeginPurchaseFlow() {
    GuestOnlineGate::EnsureToken(base::Owned(this, [this] {
        if (_tapData && _tapData->iap && GuestOnlineGate::IsGuestAccount())
            return ShowGuestAccountWarning(base::Owned(this, [this] { ContinuePurchase(); }));
        ContinuePurchase();
    }));
}

// Builds the record that the popups show and sends the purchase to the store or to a confirmation
// popup. The lock is tested again because a server reply or the guest warning may lie between the
// tap and this call, and another purchase may have started meanwhile.
void ItemShop::ContinuePurchase() {
    if (ShopView::IsLockedClick() || !_tapData) return;
    const ShopDataResponse& data = *_tapData;
    const std::optional<ShopType> shopType = ShopTypeOf(data.shopCategory);
    if (!shopType) {
        base::LogWarning("[Shop] item {} is of no shop tab ('{}'), and cannot be bought", data.itemId,
                         data.shopCategory);
        return;
    }
    // One flag shared by the shop's cards. It is set only after the checks that can still return
    // early; from here on, each ending of a money purchase has to clear it, or further taps are
    // ignored. The flower branch returns with it still set.
    ShopView::IsLockedClick() = true;
    // Shared with the store callbacks, so the result is shown with the values of this tap even if
    // the card has changed since.
    auto record = std::make_shared<ItemShopConfirmProp>();
    record->itemId = data.itemId;
    record->ShopType = *shopType;
    record->ItemName = data.itemName;
    record->ItemSprite = _tapSprite;
    record->StrPrices = std::to_string(data.priceInFlower);
    record->StrDecs = _tapQuantityText;
    record->PackageName = data.iapProductId;
    record->IsPurchaseByMoney = data.iap;
    record->PropertyCode = base::ToUpper(data.propertyCode);
    record->PackQuantity = data.quantity;
    base::Log("[SHOPFLOW] Item tapped: itemId={} name='{}' iap={} productId='{}' shopType={} propertyCode='{}' gate={}",
              data.itemId, data.itemName, data.iap, data.iapProductId, base::EnumName(*shopType), record->PropertyCode,
              Economy().ShopNeeds().backEndBeforeStore);
    if (data.iap) {
        if (_tapIntent) record->PackageName = _tapIntent->IapProductId;
        LogPurchase(PurchaseStatus::START, record->PackageName);
        // A null check means the store is opened without asking about the offer again.
        const BrekIAPManager::PreStoreCheck check =
            _tapCheck == ShopTapCheck::OfferCheck ? OfferCheckGate::For(_tapBonusMultiplier) : nullptr;
        BrekIAPManager* iap = BrekIAPManager::Instance();
        if (!iap) {
            // No callback will run without a manager, so the lock is released here.
            ShopView::IsLockedClick() = false;
            return OnPurchaseFailed("Store not initialized");
        }
        // The store may answer after the card is gone, so the callbacks test self before using it
        // and clear the lock in either case.
        const Ref<ItemShop> self(this);
        iap->BuyProduct(
            _tapIntent,
            [self, record](const PurchaseItemResponse& reply) {
                record->IsPurchased = true;
                if (self) self->OnPurchaseItemByMoney(record, reply);
                ShopView::IsLockedClick() = false;
            },
            [record](std::string code) {
                if (code == BrekIAPManager::LoginChangedCode) return;  // the new login has cleared the flag
                BrekPopupManager::Instance()->HideLoading();
                // UserCancelled passes both tests and sends FAIL and then CANCEL, whereas
                // DUPLICATE_TRANSACTION sends neither.
                if (code != "DUPLICATE_TRANSACTION") LogPurchase(PurchaseStatus::FAIL, record->PackageName);
                if (code == "UserCancelled") LogPurchase(PurchaseStatus::CANCEL, record->PackageName);
                ShopView::IsLockedClick() = false;
                const bool silent = ShopPurchaseGatePolicy::IsSilentStop(code);
                // A full disk is the device's state, and no fault of the game's.
                if (code == "StorageFull")
                    base::LogWarning("Purchase failed: {}", code);
                else if (!silent)
                    base::LogError("Purchase failed: {}", code);
                // The pending and refused codes are answered before the silent test below, so
                // their messages appear even if the policy counts them as silent.
                if (code == BrekIAPManager::PendingRetryCode) return Message("NOTICE", Tr("IAP_PURCHASE_PENDING"));
                if (code == BrekIAPManager::PurchaseRefusedCode) return Message("ERROR", Tr("IAP_PURCHASE_REFUSED"));
                // A full disk is told of by its own notice, as every refused save is.
                if (code == "UserCancelled" || code == "OFFLINE" || code == "DUPLICATE_TRANSACTION" ||
                    code == "StorageFull" || silent)
                    return;
                OnPurchaseFailed(code);
            },
            [self, record](IapPurchaseOutcome outcome) {
                // With a card, OnIapPurchaseSettled clears the lock itself; without one it must be
                // done here.
                if (self) return self->OnIapPurchaseSettled(record, outcome);
                ShopView::IsLockedClick() = false;
            },
            check);
        return;
    }
    LogPurchase(PurchaseStatus::START, record->PackageName);
    if (*shopType == ShopType::Tower) {
        const Ref<ItemShop> self(this);
        // The tower popup gets a callback that marks this card as bought. The other confirmation
        // popup gets none.
        BrekPopupManager::Instance()->ShowPopup(Popup::PopupShopTowerConfirm,
                                                PopupShopConfirmProperties{record, [self] {
                                                                               if (self) self->MarkBought();
                                                                           }});
    } else {
        BrekPopupManager::Instance()->ShowPopup(Popup::PopupShopConfirm, PopupShopConfirmProperties{record, nullptr});
    }
}

// The store's own reason stays in the text, for whoever the player asks for help.
void ItemShop::OnPurchaseFailed(const std::string& code) {
    // Does not touch the lock, so callers release it first. An unreadable receipt has its own
    // text, and any other code is written into the message.
    base::LogError("Purchase failed: {}", code);
    Message("ERROR", code == BrekIAPManager::ReceiptParseFailedCode ? Tr("IAP_RECEIPT_UNREADABLE")
                                                                    : Tr("STORE_PURCHASE_FAILED", code));
}

void ItemShop::OnIapPurchaseSettled(const std::shared_ptr<ItemShopConfirmProp>& record,
                                    const IapPurchaseOutcome& outcome) {
    // A failure while showing the result must not skip the last line, which frees the lock: the
    // purchase is settled by now, and only its display is lost.
    try {
        // Only the no-ads card is bought once and for all.
        if (record->ShopType == ShopType::Remove_ads && BrekDataManager::Instance()->GetUserData()->IsRemovedAds() &&
            tsPurchased) {
            MarkBought();
        }
        // An outcome may settle without a reward to show; then no popup opens and the lock is
        // still released.
        if (outcome.ShowReward) {
            record->IsPurchased = true;
            ShowIapReward(record, outcome);
        }
    } catch (const std::exception& error) {
        base::LogError("[Shop] the settled purchase could not be shown: {}", error.what());
    }
    ShopView::IsLockedClick() = false;
}

// Rewrites the tap's record with what was really granted before the popup reads it. The bonus line
// is for flower packs with a congratulation only, and is worked out from the granted quantity
// against the pack's own; otherwise it is set to none.
void ItemShop::ShowIapReward(const std::shared_ptr<ItemShopConfirmProp>& record, const IapPurchaseOutcome& outcome) {
    record->StrDecs = IapService::RewardAmountText(record->ShopType, outcome, record->StrDecs);
    record->Bonus = outcome.ShowCongratulation && record->ShopType == ShopType::Flower
                        ? FirstPurchaseBonusText::Of(outcome.RewardQuantity, record->PackQuantity)
                        : FirstPurchaseBonus::None();
    BrekPopupManager::Instance()->ShowPopup(Popup::PopupShopConfirm, PopupShopConfirmProperties{record, nullptr});
    Celebrate(record->PackageName);
}

// Online the back end has credited the order, and the balances after it are the player's already.
void ItemShop::OnPurchaseItemByMoney(const std::shared_ptr<ItemShopConfirmProp>& record,
                                     const PurchaseItemResponse& reply) {
    if (reply.userProperty && reply.userProperty->removeAds && tsPurchased) MarkBought();
    BrekPopupManager::Instance()->ShowPopup(Popup::PopupShopConfirm, PopupShopConfirmProperties{record, nullptr});
    Celebrate(record->PackageName);
}

}  // namespace game
