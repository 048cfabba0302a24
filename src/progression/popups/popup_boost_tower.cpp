// Boosts a tower for its next battle, for a booster if the player has one and else for nectar.
#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "core/units/tower.h"
#include "engine/render/particle_system.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "progression/popups/purchase_popup.h"
#include "progression/purchase_popups.h"
#include "progression/tower_spending.h"
#include "progression/widgets/checkout.h"
#include "progression/widgets/tower_stat_rows.h"
#include "ui/units/tower_display.h"

namespace game {
namespace {

bool HasBooster() {
    return BrekDataManager::Instance()->GetUserData()->TowerBooster() > 0;
}

// OnSetProperties shows the offer, OnClickedBoost sends it, and ShowBoosted swaps the boost button
// for OK once the answer is yes. The booster count is read again at the click, so the payment
// check follows the stock of that moment.
class BrekPopupBoostTower : public PurchasePopup<BoostTowerParam> {
public:
    FIELDS_WITH_BASE(PurchasePopup, _portrait, _stats, _description, _costIcon, _price, _boost, _ok, _effect);

    Node* GetUpgradeButtonPosition() const { return _boost->GetNode(); }
    Node* GetOkButtonPosition() const { return _ok.Get(); }

    void OnCreate() override {
        PurchasePopup::OnCreate();
        _boost->onClick.Subscribe(this, &BrekPopupBoostTower::OnClickedBoost);
    }

private:
    void OnSetProperties() override {
        _portrait->Show(*_properties.Config);
        _stats->Show(*_properties.Config);
        _stats->ShowBoostGains(*_properties.Config);
        _costIcon->picture = HasBooster() ? "ic_BOOST_Result" : "ic_Daily_Nectar";
        // A booster costs one of itself, whatever the nectar price is.
        _price->SetNumber(HasBooster() ? 1 : _properties.nectarRequired);
    }

    void OnClickedBoost() {
        if (_isBoosting) return;
        PlayButtonSound();
        // A player with a booster skips the nectar check. Without one, a failed check closes the
        // popup before anything is sent.
        if (!HasBooster() && !CanPayOrOfferShop(BrekConstant::CurrencyType::NECTAR, _properties.nectarRequired)) {
            return Popup()->Hide();
        }
        // Set before the call, as the answer may come before BoostTower returns; set afterwards,
        // the flag would stay up and block later taps.
        _isBoosting = true;
        // The popup may be gone by the time of the answer, so the parameters are copied and self
        // is tested. The success callback runs either way, and before that test, so a popup it
        // closes is noticed too.
        const auto onAnswer = [self = Ref(this), param = _properties](bool boosted) {
            if (boosted && param.OnBoostSuccess) param.OnBoostSuccess();
            if (!self) return;
            self->_isBoosting = false;
            if (boosted) self->ShowBoosted();
        };
        BoostTower(_properties.Config->towerCode, onAnswer, "BrekPopupBoostTower");
    }

    void ShowBoosted() {
        const BrekTower& tower = *_properties.Config;
        // Fetched after the answer, so the rows get the tower's record as it stands once the boost
        // is paid for.
        const auto record = BrekDataManager::Instance()->GetTowerData()->GetTowerDataByCode(tower.towerCode);
        _stats->ShowBoostGains(tower, record.get());
        _description->SetKey("BOOST_DONE");
        _boost->GetNode()->SetActive(false);
        _ok->SetActive(true);
        _effect->Play();
    }

    Ref<TowerPortrait> _portrait;
    Ref<TowerStatRows> _stats;
    Ref<engine::Label> _description;
    Ref<engine::Image> _costIcon;
    Ref<engine::Label> _price;
    Ref<engine::Button> _boost;
    Ref<Node> _ok;
    Ref<engine::ParticleSystem> _effect;
    bool _isBoosting = false;
};

}  // namespace

REGISTER_COMPONENT(BrekPopupBoostTower);

}  // namespace game
