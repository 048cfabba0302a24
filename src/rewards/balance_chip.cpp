// One balance at the top of a reward screen. A tap opens the shop at that currency.
#include "core/player/cool_down_manager.h"
#include "core/player/data_manager.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "offline/currency/currency_service.h"
#include "rewards/reward_screens.h"
#include "telemetry/analytics_manager.h"
#include "ui/messages.h"
#include "ui/popups/system_popup.h"

namespace game {

// Every event it listens to leads to the same Show, which reads the balance afresh and uses
// nothing from the event, so a chip can be redrawn at any time.
class BalanceChip : public engine::Component {
public:
    FIELDS(_currency, _amount, _countDown, _logsTap);

    void OnCreate() override { Get<engine::Button>()->onClick.Subscribe(this, &BalanceChip::OnTap); }

    void OnEnable() override {
        Signals::BalancesChanged.Stream().Subscribe(this, &BalanceChip::Show);
        if (_countDown) BrekCoolDownManager::Instance()->OnNextEnergyTimeChanged.Subscribe(this, &BalanceChip::Show);
        Changed(*BrekDataManager::Instance()).Subscribe(this, &BalanceChip::Show);
        Show();
    }

    void OnDisable() override {
        Signals::BalancesChanged.Stream().Unsubscribe(this);
        // Both managers are tested for null here, unlike in OnEnable, as a chip may be disabled
        // after they have gone.
        if (auto* coolDown = BrekCoolDownManager::Instance()) coolDown->OnNextEnergyTimeChanged.Unsubscribe(this);
        if (auto* player = BrekDataManager::Instance()) Changed(*player).Unsubscribe(this);
    }

private:
    using Currency = BrekConstant::CurrencyType;

    // OnEnable and OnDisable both find the event through here, so _currency must not change while
    // the chip is enabled, or the old subscription would stay.
    Event<int>& Changed(BrekDataManager& player) const {
        switch (_currency) {
            case Currency::FLOWER: return player.OnFlowerChanged;
            case Currency::NECTAR: return player.OnNectarChanged;
            case Currency::GENES: return player.OnGenesChanged;
            case Currency::AMBER: return player.OnAmberChanged;
            // Energy has no case of its own and falls here.
            default: return player.OnEnergyChanged;
        }
    }

    void Show() {
        const int balance = CurrencyService::GetCurrent(_currency);
        if (!_countDown) return _amount->SetNumber(balance);
        // With a countdown label the cap is shown too: 12 of 30 reads "12/30".
        _amount->SetText(fmt::format("{}/{}", balance, BrekDataManager::GetMaxEnergyCap()));
        const std::string left = BrekCoolDownManager::Instance()->CountDownText();
        // An empty text means there is no time to show, and the label is hidden.
        _countDown->GetNode()->SetActive(!left.empty());
        _countDown->SetText(left);
    }

    void OnTap() {
        PlayButtonSound();
        RewardScreens::OpenShop(_currency);
        // The key is the enumerator's name, so renaming one changes what is logged.
        if (_logsTap) BrekAnalyticsManager::Instance()->AnalyticWithCustomKey(base::EnumName(_currency));
    }

    Currency _currency{};
    Ref<engine::Label> _amount;
    Ref<engine::Label> _countDown;  // the energy's: the time to its next point
    bool _logsTap = false;
};

REGISTER_COMPONENT(BalanceChip);

}  // namespace game
