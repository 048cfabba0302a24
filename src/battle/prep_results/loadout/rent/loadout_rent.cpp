/*
 * Fills the rent tab with cards and sends the picked one to the info pane, which decides whether
 * the tower goes into a slot. SetUpRentTower has to run before ShowFirstCard, which does nothing
 * without cards. The rent popup bypasses the cards and works through callbacks that place a tower
 * and ask for a free slot.
 */
#include "battle/prep_results/loadout/rent/loadout_rent.h"

#include "battle/prep_results/loadout/rent/rent_tower_comp_avatar.h"
#include "battle/prep_results/loadout/rent/rent_tower_info_view.h"
#include "battle/prep_results/loadout/towers/loadout_towers.h"
#include "core/audio/audio_manager.h"
#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "core/units/unit_config_manager.h"
#include "engine/scene/register.h"
#include "engine/widgets/button.h"
#include "progression/purchase_popups.h"
#include "ui/popups/popup_manager.h"

namespace game {

REGISTER_COMPONENT(LoadoutRent);

void LoadoutRent::OnCreate() {
    _btnRentPopup->onClick.Subscribe(this, &LoadoutRent::OnShowPopupRentTower);
}

void LoadoutRent::SetUpRentTower() {
    std::vector<std::shared_ptr<BrekTower>> towers;
    // Two passes put the towers still to be hired before the owned ones and keep the record order
    // within each group: owned A, then unowned B and C, gives B, C, A.
    for (const bool owned : {false, true}) {
        for (const auto& record : BrekDataManager::Instance()->GetTowerData()->RentTowers()) {
            if (!record || record->IsOwned() != owned) continue;
            const auto config = BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(record->towerCode);
            if (config) towers.push_back(config);
        }
    }
    _cards = ShowWidgets<RentTowerCompAvatar>(*_contentRentTower, _rentTowerCompAvatar, towers.size());
    for (std::size_t index = 0; index < towers.size(); ++index) {
        const Ref<RentTowerCompAvatar> card = _cards[index];
        card->SetupData(towers[index]);
        // A card may be set up more than once; without the clearing, one tap would run Pick once
        // for each earlier setup.
        card->onPicked.Clear();
        card->onPicked.Subscribe(this, [this, card] { Pick(*card, false); });
    }
}

void LoadoutRent::ShowFirstCard() {
    if (!_cards.empty()) Pick(*_cards.front(), true);
}

void LoadoutRent::ShowReturnedTower(std::shared_ptr<BrekTower> tower) {
    Highlight(nullptr);
    // Passing true keeps the pane from putting the tower straight back into the row that it has
    // just left. With no card as source, a later flight starts from the pane's own portrait.
    _rentTowerInfoView->SetUpData(std::move(tower), true, nullptr);
}

void LoadoutRent::OnShowPopupRentTower() {
    const Ref<LoadoutTowers> towers = Get<LoadoutTowers>();
    const auto place = [towers](std::shared_ptr<BrekTower> tower, engine::Image& avatar) {
        if (towers) towers->AddRentTowerToSlot(tower, avatar);
    };
    BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
    BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupRentTower,
                                            BrekPopupRentTowerProperties{towers->RentedCodes(), place, [towers] {
                                                                             return towers && towers->HaveFreeSlot();
                                                                         }});
}

void LoadoutRent::Pick(const RentTowerCompAvatar& card, bool isSelectDefault) {
    Highlight(&card);
    _rentTowerInfoView->SetUpData(card.GetConfig(), isSelectDefault, &card.Avatar());
}

void LoadoutRent::Highlight(const RentTowerCompAvatar* card) {
    // Cards are compared by address, so null turns every highlight off.
    for (const auto& each : _cards) each->ToggleHighlight(each.Get() == card);
}

}  // namespace game
