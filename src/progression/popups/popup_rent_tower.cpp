// The towers that can be hired for one battle by watching an ad. The one that is picked goes to the loadout.
#include <algorithm>

#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "core/screen_shape.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "progression/popups/purchase_popup.h"
#include "progression/purchase_popups.h"
#include "progression/tower_spending.h"
#include "ui/units/tower_display.h"
#include "ui/units/unit_card.h"

namespace game {
namespace {

constexpr float kTabletScale = 1.5f;
constexpr float kFullSlotsSeconds = 2;  // real time

// One tower's card. SetupData sets which button or mark it shows, and a click leads through
// HasRoom to Choose, either directly for a tower already rented or after an ad.
class RentTowerComp : public engine::Component {
public:
    FIELDS(_portrait, _name, _description, _scroll, _watchAd, _select, _rentedMark, _ownedMark, _fullSlots);

    void OnCreate() override {
        _watchAd->onClick.Subscribe(this, [this] {
            // Room is checked before the ad, so nobody watches one for a tower that has no slot to
            // go to. base::Owned ties the callback to this card, whose widgets Choose changes.
            if (HasRoom()) RentTowerForAd(_config->towerCode, base::Owned(this, [this] { Choose(); }));
        });
        _select->onClick.Subscribe(this, [this] {
            if (HasRoom()) Choose();
        });
    }

    // The record is read here and not kept, while the config and the loadout callbacks are stored
    // for later clicks.
    void SetupData(std::shared_ptr<BrekTower> config, const TowerData& record, BrekPopupRentTowerProperties loadout) {
        _config = std::move(config);
        _loadout = std::move(loadout);
        GetNode()->SetName(record.towerCode);
        _portrait->Show(*_config);
        _name->SetKey("NAME_" + record.towerCode);
        _description->SetText(TowerDescription(record.towerCode, "#FFFFFF", "#C9EC7F"));
        _scroll->SetVerticalPosition(1);

        const bool isRented = record.status == TowerStatus::kRented;
        const bool isSelected = std::ranges::count(_loadout.selectedRentTower, record.towerCode) > 0;
        // A tower neither rented nor owned offers the ad. A rented one offers Select until its
        // code is among the selected towers, and from then on shows the rented mark.
        _watchAd->GetNode()->SetActive(!isRented && !record.IsOwned());
        _select->GetNode()->SetActive(isRented && !isSelected);
        _rentedMark->SetActive(isRented && isSelected);
        _ownedMark->SetActive(record.IsOwned());
    }

private:
    // Asks the loadout at each click, as slots may have filled since the card was set up. A full
    // loadout shows a notice for two seconds. Stopping the older job restarts that time: a second
    // tap after 1.5 seconds keeps the notice up until 3.5.
    bool HasRoom() {
        if (_loadout.haveFreeSlot()) return true;
        _fullSlots->SetActive(true);
        _hideNotice.Stop();
        _hideNotice = After(kFullSlotsSeconds, [this] { _fullSlots->SetActive(false); });
        return false;
    }

    void Choose() {
        _watchAd->GetNode()->SetActive(false);
        _select->GetNode()->SetActive(false);
        _rentedMark->SetActive(true);
        // Comes last because the popup's callback closes the popup. The card is already marked as
        // rented by then.
        _loadout.callBack(_config, _portrait->Avatar());
    }

    Ref<TowerPortrait> _portrait;
    Ref<engine::Label> _name;
    Ref<engine::Label> _description;
    Ref<engine::ScrollView> _scroll;
    Ref<engine::Button> _watchAd;
    Ref<engine::Button> _select;
    Ref<Node> _rentedMark;
    Ref<Node> _ownedMark;
    Ref<Node> _fullSlots;

    std::shared_ptr<BrekTower> _config;
    BrekPopupRentTowerProperties _loadout;
    engine::Job _hideNotice;
};

class BrekPopupRentTower : public PurchasePopup<BrekPopupRentTowerProperties> {
public:
    FIELDS_WITH_BASE(PurchasePopup, _content, _cards);

    void OnCreate() override {
        PurchasePopup::OnCreate();
        if (BrekUtils::GetDeviceType() == DeviceType::Tablet) _content->SetScale(kTabletScale);
    }

private:
    void OnSetProperties() override {
        const auto configOf = [](const auto& record) {
            return BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(record->towerCode);
        };
        TowerList records = BrekDataManager::Instance()->GetTowerData()->RentTowers();
        // Drops towers without a config before the cards are counted, as SetupData dereferences
        // the config it is given.
        std::erase_if(records, [&](const auto& record) { return !configOf(record); });
        // False sorts before true, so owned towers go to the end, and the stable sort keeps the
        // order within both groups. With A and C owned, A B C D becomes B D A C.
        std::ranges::stable_sort(records, {}, &TowerData::IsOwned);

        BrekPopupRentTowerProperties forCards = _properties;
        // The cards get a wrapped callback that also closes the popup. The loadout's own callback
        // runs first, while the avatar it receives by reference still belongs to an open popup.
        forCards.callBack = [this](std::shared_ptr<BrekTower> tower, engine::Image& avatar) {
            _properties.callBack(std::move(tower), avatar);
            OnClickedClose();
        };
        const auto cards = ShowWidgets<RentTowerComp>(*_cards, "RentalOffer", records.size());
        // Cards and records are paired by index, so the list must not be filtered or sorted after
        // the cards are made.
        for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->SetupData(configOf(records[i]), *records[i], forCards);
    }

    Ref<Node> _content;
    Ref<Node> _cards;
};

}  // namespace

REGISTER_COMPONENT(RentTowerComp);
REGISTER_COMPONENT(BrekPopupRentTower);

}  // namespace game
