// Adds a tower slot to the loadout: for good with flower, or for one battle with nectar.
#include "backend/records/player_records.h"
#include "base/log.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "progression/popups/purchase_popup.h"
#include "progression/purchase_popups.h"
#include "progression/tower_spending.h"
#include "progression/widgets/checkout.h"
#include "telemetry/analytics_manager.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using BrekConstant::CurrencyType;
using enum SlotPurchaseOption;

// Logs lasting purchases; a rented slot passes through here without a record.
void Report(SlotPurchaseOption option, PurchaseStatus status) {
    if (option == BUY) BrekAnalyticsManager::Instance()->LogPurchaseEvent(status, "PurchaseTowerSlot");
}

// Captures the option and the answer but no popup, so a granted slot reaches the player's data
// even if the popup has closed. The balances are applied before the answer, so a caller that reads
// the player's data in its callback finds the slot there.
void PurchaseSlot(SlotPurchaseOption option, SpendOutcome answer) {
    Economy().PurchaseSlot(
        option, {.done =
                     [option, answer](const UserProperty& balances) {
                         EconomyApplier::ApplySlot(option, balances);
                         Report(option, PurchaseStatus::SUCCESS);
                         answer(true);
                     },
                 .refused =
                     [option, answer](const EconomyRefusal& refusal) {
                         base::Log("[BrekPopupPurchaseSlot] {} refused: {}", base::EnumName(option), refusal.why);
                         // Refusals of kind Error are shown to the player, provided there is a
                         // popup manager. Other kinds are just logged, and both answer false.
                         if (refusal.kind == EconomyRefusal::Kind::Error && BrekPopupManager::Instance())
                             BrekPopupManager::Instance()->ShowMessage(Tr("ERROR"), refusal.why);
                         Report(option, PurchaseStatus::FAIL);
                         answer(false);
                     }});
}

class BrekPopupPurchaseSlot : public PurchasePopup<BrekPopupPurchaseSlotProperties> {
public:
    FIELDS_WITH_BASE(PurchasePopup, _title, _description, _lockedLook, _rentLook, _costIcon, _cost, _purchase);

    void OnCreate() override {
        PurchasePopup::OnCreate();
        _purchase->onClick.Subscribe(this, &BrekPopupPurchaseSlot::OnClickedPurchase);
    }

private:
    // The one switch of this popup: it picks the look, the texts, the currency and the purchase
    // option together. Locked means BUY with flower, and any other slot type means RENT with
    // nectar. A new slot type would be treated as a rental until this is changed.
    bool IsForGood() const { return _properties.slotType == SlotType::Locked; }

    void OnSetProperties() override {
        _lockedLook->SetActive(IsForGood());
        _rentLook->SetActive(!IsForGood());
        _title->SetKey(IsForGood() ? "BUY_SLOT" : "RENT_SLOT");
        _description->SetKey(IsForGood() ? "BUY_LOT_DES" : "GET_EXTRA_SLOT_DES");
        _costIcon->picture = IsForGood() ? "ic_Daily_Flower" : "ic_Daily_Nectar";
        _cost->SetNumber(_properties.cost);
    }

    void OnClickedPurchase() {
        // Held from sending until the answer, so repeated taps send one request and log one START.
        if (_isClicked) return;
        const SlotPurchaseOption option = IsForGood() ? BUY : RENT;
        // Counts the attempt, so it comes before the balance check and is logged for a BUY the
        // player can't afford.
        Report(option, PurchaseStatus::START);
        if (!CanPayOrOfferShop(IsForGood() ? CurrencyType::FLOWER : CurrencyType::NECTAR, _properties.cost)) {
            // Goes through OnClickedClose, so the button sound plays here too.
            return OnClickedClose();
        }
        _isClicked = true;
        // The callback is copied out of the properties so that it can run without the popup. It
        // runs before the celebration and the closing. After a refusal the popup stays open, and
        // the cleared flag lets the player try again.
        PurchaseSlot(option, [self = Ref(this), onBought = _properties.callBackPurchase](bool bought) {
            if (self) self->_isClicked = false;
            if (!bought) return;
            if (onBought) onBought();
            CelebratePurchase();
            if (self) self->OnClickedClose();
        });
    }

    Ref<engine::Label> _title;
    Ref<engine::Label> _description;
    Ref<Node> _lockedLook;
    Ref<Node> _rentLook;
    Ref<engine::Image> _costIcon;
    Ref<engine::Label> _cost;
    Ref<engine::Button> _purchase;
    bool _isClicked = false;
};

}  // namespace

REGISTER_COMPONENT(BrekPopupPurchaseSlot);

}  // namespace game
