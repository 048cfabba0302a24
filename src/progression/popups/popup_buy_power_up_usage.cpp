// Sells uses of one power-up for nectar. Holding plus or minus keeps counting.
#include "core/text/texts.h"
#include "core/util/prevent_multiple_clicks.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "progression/popups/purchase_popup.h"
#include "progression/power_up_spending.h"
#include "progression/purchase_popups.h"
#include "progression/widgets/checkout.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

// The amount changes through SetAmount alone, which keeps the count and the price label in step. A
// purchase then takes whatever amount stands at the click.
class BrekPopupBuyPowerUpUsage : public PurchasePopup<BuyPowerUpUsageParam> {
public:
    FIELDS_WITH_BASE(PurchasePopup, _picture, _owned, _name, _amount, _price, _plus, _minus, _buy, _timeUpdateValue);

    void OnCreate() override {
        PurchasePopup::OnCreate();
        _buy->onClick.Subscribe(this, &BrekPopupBuyPowerUpUsage::OnClickedBuy);
        CountWhileHeld(*_plus, 1);
        CountWhileHeld(*_minus, -1);
    }

private:
    void OnSetProperties() override {
        _picture->picture = _properties.SprPowerUp;
        _owned->SetText(fmt::format("{}: {}", Tr("OWNED"), _properties.NumOwned));
        _name->SetKey(_properties.PowerUpCode + "_NAME");
        SetAmount(1);
    }

    // A press counts one step at once, then _repeat goes on counting until the pointer is lifted.
    // It runs on the real clock, so game time does not set its pace.
    void CountWhileHeld(engine::Button& button, int step) {
        button.onPointerDown.Subscribe(this, [this, step](const engine::PointerEvent&) {
            const auto count = [this, step] { SetAmount(_currentValue + step); };
            PlayButtonSound();
            count();
            // Plus and minus share one job. Pressing the second button ends the first one's
            // counting, so two repeats never pull the amount both ways.
            _repeat.Stop();
            _repeat = Repeat(_timeUpdateValue, _timeUpdateValue, count, engine::Clock::Real);
        });
        button.onPointerUp.Subscribe(this, [this](const engine::PointerEvent&) { _repeat.Stop(); });
    }

    void SetAmount(int amount) {
        // Minus at 1 asks for 0 and stays at 1, so an empty purchase can't be sent.
        _currentValue = std::max(amount, 1);
        _amount->SetNumber(_currentValue);
        _price->SetNumber(Total());
    }

    // Widened before the multiplication: 50000 uses at 50000 nectar make 2500000000, which a
    // 32-bit int can't hold.
    std::int64_t Total() const { return std::int64_t{_currentValue} * _properties.Price; }

    void OnClickedBuy() {
        PlayButtonSound();
        if (_prevent.IsLocked() || _isBuying) return;
        _prevent.Lock();
        // This leaves before _isBuying is set and without hiding the popup, so the player can try
        // again with the same amount once the guard lets go.
        if (!CanPayOrOfferShop(BrekConstant::CurrencyType::NECTAR, Total())) return;

        _isBuying = true;
        // The amount is copied at the click, because the plus and minus buttons can still change
        // _currentValue before the answer. The busy flag is cleared on a refusal as well, which
        // leaves the popup open for another try.
        const auto onAnswer = [self = Ref(this), param = _properties, amount = _currentValue](bool bought) {
            if (self) self->_isBuying = false;
            if (!bought) return;
            if (self) self->Popup()->Hide();
            if (param.OnDoneBuying) param.OnDoneBuying(amount);
            // The message goes through the popup manager rather than this popup, so it appears
            // even if the popup has gone. With no manager it is skipped.
            if (auto* popups = BrekPopupManager::Instance()) {
                popups->ShowMessage(Tr("NOTICE"), Tr("PURCHASES_SUCCESS", amount, param.PowerUpName));
            }
        };
        BuyPowerUpUses(_properties.PowerUpCode, _currentValue, onAnswer);
    }

    Ref<engine::Image> _picture;
    Ref<engine::Label> _owned;
    Ref<engine::Label> _name;
    Ref<engine::Label> _amount;
    Ref<engine::Label> _price;
    Ref<engine::Button> _plus;
    Ref<engine::Button> _minus;
    Ref<engine::Button> _buy;
    float _timeUpdateValue = 0.1f;  // seconds between the steps of a held button

    int _currentValue = 1;
    engine::Job _repeat;
    PreventMultipleClicks _prevent;
    bool _isBuying = false;  // a slow answer outlasts the guard
};

}  // namespace

REGISTER_COMPONENT(BrekPopupBuyPowerUpUsage);

}  // namespace game
