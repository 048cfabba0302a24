/*
 * Finds popups by the name of their root node, creates them on demand and hands them their
 * records. The calls that carry a record go through ShowWith, which shows the popup first and only
 * then sets the record, so OnSetProperties runs on a popup whose Show has already been called.
 * Purchase offers are message boxes whose first button opens the shop. The manager keeps
 * references to the pause and result popups, and ShowPauseGame checks both before it opens
 * anything.
 */
#include "ui/popups/popup_manager.h"

#include "base/strings.h"
#include "core/player/data_manager.h"
#include "core/text/texts.h"
#include "engine/assets/content.h"
#include "engine/scene/frame.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "ui/messages.h"
#include "ui/popups/back_end_needed.h"
#include "ui/popups/popup_loading.h"
#include "ui/popups/popup_message.h"
#include "ui/popups/popup_powerup_message.h"

namespace game {
namespace {

using BrekConstant::CurrencyType;

constexpr float kOfferTextSize = 43;
constexpr Vec2 kOffScreen{-10000, 0};

// "ic_Daily_Energy"; the genes' icon is named in the singular.
std::string IconOf(CurrencyType currency) {
    // AMBER becomes "ic_Daily_Amber": the first letter stays as it is and the rest is lowered.
    // Every small s is then removed, not only a final one, so a currency with an s inside its name
    // would lose that too.
    const std::string_view name = base::EnumName(currency);
    return base::ReplaceAll(fmt::format("ic_Daily_{}{}", name.front(), base::ToLower(name.substr(1))), "s", "");
}

}  // namespace

REGISTER_COMPONENT(BrekPopupManager);

// The player's state cannot show a popup; it signals, and this shows what it says.
const engine::StartUpHook kShowsEnergyRefillFailures(
    engine::StartUp::SubsystemRegistration, "EnergyRefillFailures", [] {
        constexpr float kTextSize = 60;
        engine::SignalStream(PlayerInfoSignal::kCategory, PlayerInfoSignal::kEnergyRefillFailed)
            .Subscribe(Owner::WholeRun(), [](const engine::Signal& signal) {
                // The pointer form of any_cast gives null for a signal that carries another type;
                // such a signal is passed over, as is one raised while there is no manager.
                const auto* text = std::any_cast<std::string>(&signal.value);
                if (auto* popups = BrekPopupManager::Instance(); popups && text)
                    popups->ShowMessage(Tr("ERROR"), *text, BrekConstant::ButtonMessage::Ok, {}, false, {}, kTextSize);
            });
    });

engine::Popup* BrekPopupManager::GetPopup(Id id, bool doInstantiate) {
    const std::string_view name = base::EnumName(id);
    const std::string nodeName = fmt::format("{}(Clone)", name);
    // Only active root nodes count: a popup that was deactivated is not found, so a call with
    // doInstantiate creates a new one beside it.
    for (Node* root : engine::RootNodes()) {
        if (root->IsActive() && root->Name() == nodeName) return root->Get<engine::Popup>();
    }
    return doInstantiate ? engine::Popup::Create(name) : nullptr;
}

engine::Popup* BrekPopupManager::ShowPopup(Id id) {
    engine::Popup* popup = GetPopup(id);
    if (popup) popup->Show();
    return popup;
}

void BrekPopupManager::HidePopup(Id id) {
    _pauseGamePopup = nullptr;
    // Looked up without creating, or closing a popup that is not open would make one.
    if (engine::Popup* popup = GetPopup(id, false)) popup->Hide();
    if (id != Id::PopupLevelDetail && id != Id::PopupLoading) MenuMessage::SendSoon(MenuMessage::kCheckReward);
}

bool BrekPopupManager::IsShowPopup(Id id) {
    const engine::Popup* popup = GetPopup(id, false);
    return popup && popup->IsVisible();
}

void BrekPopupManager::ShowMessage(std::string title, std::string message, BrekConstant::ButtonMessage buttonMessage,
                                   std::string iconName, bool isShowIcon, Action callBack, float textSize) {
    engine::Popup* popup = GetPopup(Id::PopupMessage);
    if (!popup) return;
    // Unlike the templated ShowPopup, this sets the record even on a box that is already visible,
    // which is how a newer message replaces the one on the screen.
    ShowWith(*popup, PopupMessageProperties{std::move(title), std::move(message), buttonMessage, std::move(iconName),
                                            isShowIcon, std::move(callBack), textSize});
}

void BrekPopupManager::ShowPopUpOfferBuyResource(CurrencyType currency) {
    // Flower is sold only for money, through the back end: without one there is nothing to offer.
    if (currency == CurrencyType::FLOWER && !BackEnd::IsSet()) {
        ShowMessage(Tr("NOTICE"), Tr("INSUFFICIENT_FLOWER_NEEDS_SERVER"), BrekConstant::ButtonMessage::Ok,
                    IconOf(currency), true, {}, kOfferTextSize);
        return;
    }
    // The currency's own name, in the player's language: its key is the currency's code.
    const std::string name = Tr(base::EnumName(currency));
    OfferToBuy(currency, Tr("INSUFFICIENT_DO_YOU_WANT_TO_PURCHASE_MORE", name, name));
}

void BrekPopupManager::ShowPopUpAmberRanOutBuyMore() {
    OfferToBuy(CurrencyType::AMBER, Tr("ALCHEMY_AMBER_RAN_OUT_BUY_MORE"));
}

void BrekPopupManager::OfferToBuy(CurrencyType currency, std::string message) {
    // Runs when the player taps Yes, so the currency is captured by value and the manager is
    // looked up at that moment, not held from the time of the offer.
    const auto openShop = [currency] {
        Instance()->ShowPopup(Id::PopupShop);
        Signals::OpenShop.Send(static_cast<int>(currency));
    };
    ShowMessage(Tr("NOTICE"), std::move(message), BrekConstant::ButtonMessage::YesNo, IconOf(currency), true, openShop,
                kOfferTextSize);
}

void BrekPopupManager::ShowMessageText(std::string message, std::optional<Vec2> position, Action callback) {
    if (engine::Popup* popup = GetPopup(Id::PopupPowerupMessage)) {
        ShowWith(*popup, PopupPowerupMessage{std::move(message), position.value_or(kOffScreen), std::move(callback)});
    }
}

void BrekPopupManager::ShowLoading(Action onShow, Action onHide) {
    ShowPopup(Id::PopupLoading, BrekPopupLoading::Param{std::move(onShow), std::move(onHide)});
}

void BrekPopupManager::ShowResult(bool isVictory) {
    _resultGamePopup = ShowPopup(Id::PopupResult);
    if (!_resultGamePopup) return;
    auto* result = _resultGamePopup->GetNode()->GetInChildren<ResultPopup>(true);
    // Show has already been called by now. A template without a ResultPopup in it ends in an
    // exception here, so result is not null below.
    if (!result) FailForLackOf(*_resultGamePopup, typeid(ResultPopup));
    result->SetStatus(isVictory);
}

void BrekPopupManager::ShowPauseGame() {
    if (_pauseGamePopup || _resultGamePopup) return;
    _pauseGamePopup = GetPopup(Id::PopupPauseGame);
    if (_pauseGamePopup) _pauseGamePopup->Show();
}

void BrekPopupManager::FailForLackOf(const engine::Popup& popup, const std::type_info& component) {
    throw engine::ContentError(fmt::format("{} has no {}", popup.GetNode()->Name(), detail::ClassName(component)));
}

}  // namespace game
