/*
 * Draws one slot of the tower row and takes its taps. Setup fills the slot from the player's owned
 * or rented record of a tower, while Redraw shows the hire or lock overlay by the slot's type
 * before the base class draws the rest. A tap on a slot for hire or for sale opens the purchase
 * popup, and any other tap goes to the base class.
 */
#include "battle/prep_results/loadout/towers/selected_tower_comp.h"

#include "core/player/data_manager.h"
#include "core/player/slot_tower_data.h"
#include "core/player/tower_data.h"
#include "core/units/tower.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "progression/purchase_popups.h"
#include "telemetry/analytics_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/units/tower_display.h"

namespace game {
namespace {

constexpr float kUnlockAnimSeconds = 3.4f;  // real time

}  // namespace

REGISTER_COMPONENT(SelectedTowerComp);

void SelectedTowerComp::Setup(const BrekTower& config, bool isRented) {
    const auto towers = BrekDataManager::Instance()->GetTowerData();
    const auto record =
        isRented ? towers->GetRentTowerDataByCode(config.towerCode) : towers->GetTowerDataByCode(config.towerCode);
    // Filling the slot cuts short an unlock animation that is still showing.
    _unlockAnim->SetActive(false);
    _portrait->Show(config);
    _icBoost->SetActive(record && record->IsBoosted());
    // The record may be null. A rented tower without one still gets the rented badge, while one
    // whose record says it is owned does not.
    _icRented->SetActive(isRented && !(record && record->IsOwned()));
    Equip(config.towerCode);
}

void SelectedTowerComp::PlayAnimNewSlotUnlock() {
    _unlockAnim->SetActive(true);
    After(kUnlockAnimSeconds, [this] { _unlockAnim->SetActive(false); });
}

void SelectedTowerComp::Redraw() {
    _rentSlot->SetActive(GetSlotType() == SlotType::Rent);
    _lockSlot->SetActive(GetSlotType() == SlotType::Locked);
    _txtUnlockPrice->SetNumber(BrekDataManager::Instance()->GetSlotTowerData()->UnlockSlotPrices());
    LoadoutSlot::Redraw();
}

void SelectedTowerComp::OnClicked() {
    if (GetSlotType() == SlotType::Locked || GetSlotType() == SlotType::Rent) return OfferPurchase();
    LoadoutSlot::OnClicked();
}

void SelectedTowerComp::OfferPurchase() {
    const bool isHire = GetSlotType() == SlotType::Rent;
    const auto prices = BrekDataManager::Instance()->GetSlotTowerData();
    // The kind of purchase is fixed at the tap, so the report stays right even if a listener of
    // onPurchased changes the slot's type first.
    const auto onPaid = [this, isHire] {
        onPurchased.Raise();
        BrekAnalyticsManager::Instance()->AnalyticWithCustomKey(isHire ? Analytic::TOWER_SLOT_RENT
                                                                       : Analytic::TOWER_SLOT_UNBLOCK);
    };
    BrekPopupManager::Instance()->ShowPopup(
        BrekConstant::Popup::PopupPurchaseSlot,
        BrekPopupPurchaseSlotProperties{GetSlotType(), isHire ? prices->RentSlotPrices() : prices->UnlockSlotPrices(),
                                        base::Owned(this, onPaid)});
}

}  // namespace game
