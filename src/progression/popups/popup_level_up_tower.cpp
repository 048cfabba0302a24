// Raises one tower a level at a time, for genes. It stays open and moves on to the next level.
#include "core/text/texts.h"
#include "core/units/tower.h"
#include "core/util/prevent_multiple_clicks.h"
#include "engine/render/particle_system.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "progression/logic/stat_text.h"
#include "progression/popups/purchase_popup.h"
#include "progression/purchase_popups.h"
#include "progression/tower_spending.h"
#include "progression/widgets/checkout.h"
#include "progression/widgets/tower_stat_rows.h"
#include "ui/units/tower_display.h"

namespace game {
namespace {

// This picks the title only. Whether another level is for sale is decided by NextLevelPrice.
constexpr int kLastLevel = 18;
constexpr float kGuardSeconds = 0.2f;
constexpr float kCountUpSeconds = 0.1f;

class BrekPopupLevelUpTower : public PurchasePopup<LevelUpTowerParam> {
public:
    FIELDS_WITH_BASE(PurchasePopup, _portrait, _stats, _title, _recharge, _price, _genesIcon, _upgrade, _effect);

    Node* GetUpgradeButtonPosition() const { return _upgrade->GetNode(); }

    void OnCreate() override {
        PurchasePopup::OnCreate();
        _upgrade->onClick.Subscribe(this, &BrekPopupLevelUpTower::OnClickedConfirm);
    }

private:
    void OnSetProperties() override { UpdateUI(); }

    // Draws the popup from the tower's present state. It runs on opening, after a refusal and
    // after the count-up, so it also has to bring back the button that OnClickedConfirm hides.
    void UpdateUI() {
        const BrekTower& tower = *_properties.Config;
        _portrait->Show(tower);
        _title->SetKey(tower.level == kLastLevel ? "TOWER_UPDATE_TITLE_MAX_LEVEL" : "TOWER_UPDATE_TITLE",
                       {Tr("NAME_" + tower.towerCode), std::to_string(tower.level + 1)});
        _stats->Show(tower);
        _recharge->SetText(ShortDecimal(tower.rechargeTime, 1));

        // A price of 0 means there is no level to buy: the gains and the genes icon stay away, and
        // the button reads OK and closes the popup.
        const int price = NextLevelPrice(tower.towerCode);
        if (price > 0) _stats->ShowLevelGains(tower);
        _price->SetText(price > 0 ? std::to_string(price) : Tr("OK"));
        _genesIcon->SetActive(price > 0);
        _upgrade->GetNode()->SetActive(true);
    }

    void OnClickedConfirm() {
        const int price = NextLevelPrice(_properties.Config->towerCode);
        // Tested before the guard, so a recent purchase doesn't hold up closing. OnClickedClose
        // plays the button sound itself.
        if (price == 0) return OnClickedClose();
        if (_prevent.IsLocked()) return;
        _prevent.Lock(kGuardSeconds);
        PlayButtonSound();
        if (!CanPayOrOfferShop(BrekConstant::CurrencyType::GENES, price)) return Popup()->Hide();

        // The celebration starts without waiting for the answer. On a refusal, ShowOutcome redraws
        // the popup through UpdateUI.
        CelebratePurchase();
        _effect->Play();
        // The hidden button keeps a second tap out while the request runs, which the short guard
        // alone could not. It has to be hidden before LevelUpTower, which may answer before it
        // returns; otherwise it would vanish after UpdateUI had shown it again.
        _upgrade->GetNode()->SetActive(false);
        _stats->FlyGains(0);
        // The caller's callback runs even if the popup is gone, and before the outcome is shown.
        const auto onAnswer = [self = Ref(this), param = _properties](bool rose) {
            if (rose && param.OnLevelUpSuccess) param.OnLevelUpSuccess();
            if (self) self->ShowOutcome(rose);
        };
        LevelUpTower(_properties.Config, onAnswer, "BrekPopupLevelUpTower");
    }

    void ShowOutcome(bool rose) {
        if (!rose) return UpdateUI();
        // UpdateUI is passed on as the closing step instead of being called here, so the next
        // level's gains, price and button wait until the numbers have counted up.
        _stats->CountUp(*_properties.Config, kCountUpSeconds, [this] { UpdateUI(); });
    }

    Ref<TowerPortrait> _portrait;
    Ref<TowerStatRows> _stats;
    Ref<engine::Label> _title;
    Ref<engine::Label> _recharge;
    Ref<engine::Label> _price;
    Ref<Node> _genesIcon;
    Ref<engine::Button> _upgrade;
    Ref<engine::ParticleSystem> _effect;
    PreventMultipleClicks _prevent;
};

}  // namespace

REGISTER_COMPONENT(BrekPopupLevelUpTower);

}  // namespace game
