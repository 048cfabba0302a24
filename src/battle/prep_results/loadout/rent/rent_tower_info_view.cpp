/*
 * Shows one tower for hire together with the single offer that fits it: rent, select, rented or
 * owned. The offer isn't stored but worked out from the player's record and the row, so each
 * action first tries to fill a slot and then shows the offer afresh. The row itself belongs to
 * LoadoutTowers, which may refuse the tower.
 */
#include "battle/prep_results/loadout/rent/rent_tower_info_view.h"

#include "battle/prep_results/loadout/loadout_level.h"
#include "battle/prep_results/loadout/towers/loadout_towers.h"
#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "core/units/tower.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "progression/tower_spending.h"
#include "ui/units/tower_display.h"

namespace game {
namespace {

constexpr float kFullSlotSeconds = 2;  // real time

}  // namespace

REGISTER_COMPONENT(RentTowerInfoView);

void RentTowerInfoView::OnCreate() {
    _btnRent->onClick.Subscribe(this, &RentTowerInfoView::OnClickedWatchAds);
    _btnSelect->onClick.Subscribe(this, &RentTowerInfoView::OnClickedSelect);
}

void RentTowerInfoView::SetUpData(std::shared_ptr<BrekTower> config, bool isSelectDefault, engine::Image* source) {
    _config = std::move(config);
    _source = source;
    GetNode()->SetActive(true);
    _portrait->Show(*_config);
    _hpText->SetNumber(base::RoundHalfEven(_config->hp));
    _txtTowerName->SetKey("NAME_" + _config->towerCode);
    _txtTowerDesc->SetText(TowerDescription(_config->towerCode));
    _scroll->SetVerticalPosition(1);

    // Placing comes before the offer is shown, because a hired tower that enters the row changes
    // its offer from Select to Rented.
    if (CurrentOffer() != Offer::Rent && !isSelectDefault) AddToSlot(_config, _source);
    Show(CurrentOffer());
}

void RentTowerInfoView::OnClickedWatchAds() {
    // The row takes no towers in such a level, so no ad is started for one.
    if (IsTowerlessLevel()) return;
    if (!Towers().HaveFreeSlot()) return ShowTxtFullSlot();
    // The pane may show another tower by the time that the back end answers.
    const auto onHired = [this, tower = _config, source = _source] {
        AddToSlot(tower, source);
        // This reads the tower now in the pane, not the captured one, so the buttons match what is
        // on screen.
        Show(CurrentOffer());
    };
    RentTowerForAd(_config->towerCode, base::Owned(this, onHired));
}

void RentTowerInfoView::OnClickedSelect() {
    // In a towerless level the message about full slots is skipped; Add then refuses the tower by
    // itself.
    if (!IsTowerlessLevel() && !Towers().HaveFreeSlot()) return ShowTxtFullSlot();
    AddToSlot(_config, _source);
    Show(CurrentOffer());
}

LoadoutTowers& RentTowerInfoView::Towers() const {
    // The pane has to sit below LoadoutTowers in the node tree.
    return *GetNode()->GetInParents<LoadoutTowers>();
}

RentTowerInfoView::Offer RentTowerInfoView::CurrentOffer() const {
    const auto record = BrekDataManager::Instance()->GetTowerData()->GetRentTowerDataByCode(_config->towerCode);
    // Ownership is tested before the hire status, so an owned tower is never offered for rent.
    if (record && record->IsOwned()) return Offer::Owned;
    if (!record || record->status != TowerStatus::kRented) return Offer::Rent;
    // Hired for the coming battle (a new garden's first hire is a gift): rented once it is in the row, and until then
    // a tap away from it, as the battle's end lets every hire go.
    return Towers().Holds(_config->towerCode) ? Offer::Rented : Offer::Select;
}

void RentTowerInfoView::Show(Offer offer) {
    _btnRent->GetNode()->SetActive(offer == Offer::Rent);
    _btnSelect->GetNode()->SetActive(offer == Offer::Select);
    _tsRented->SetActive(offer == Offer::Rented);
    _tsOwned->SetActive(offer == Offer::Owned);
}

void RentTowerInfoView::AddToSlot(const std::shared_ptr<BrekTower>& tower, const Ref<engine::Image>& source) {
    // Without a card as source, the tower flies from the pane's own portrait.
    Towers().AddRentTowerToSlot(tower, source ? *source : _portrait->Avatar());
}

void RentTowerInfoView::ShowTxtFullSlot() {
    _txtFullSlot->SetActive(true);
    // Stopping the earlier timer gives each tap its full time: taps at 0 and 1.5 seconds hide the
    // message at 3.5, not at 2.
    _hideFullSlot.Stop();
    _hideFullSlot = After(kFullSlotSeconds, [this] { _txtFullSlot->SetActive(false); });
}

}  // namespace game
