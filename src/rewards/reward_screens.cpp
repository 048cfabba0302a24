/*
 * Shared helpers that pass feedback, messages and signals on to the audio, popup and menu code.
 * They keep no state of their own; what matters is the order in which some of them send things.
 */
#include "rewards/reward_screens.h"

#include "core/audio/audio_manager.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/economy/economy_port.h"
#include "core/text/texts.h"
#include "engine/text/label.h"
#include "rewards/missions/noti_controller.h"
#include "ui/messages.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"

namespace game::RewardScreens {

void Celebrate() {
    HapticFeedbackController::Instance()->PlayLightVibration();
    BrekAudioManager::Instance()->PlaySfx(AudioName::Reward);
}

void ShowCurrencyName(engine::Label& label, std::string_view currencyName) {
    // A name that matches no currency of the game is shown as it came, without translation.
    const auto currency = base::ParseEnum<BrekConstant::CurrencyType>(currencyName, true);
    currency ? label.SetKey(base::EnumName(*currency)) : label.SetPlainText(currencyName);
}

// The shop's first tabs are the currencies, in their order.
void OpenShop(BrekConstant::CurrencyType currency) {
    // The popup is shown before the signal goes out, so that the shop is there to receive the tab.
    // The tab's index is the currency's enum value, so reordering the enum would open the wrong
    // tab.
    BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupShop);
    Signals::OpenShop.Send(static_cast<int>(currency));
}

void ShowMessage(std::string_view titleKey, std::string_view messageKey) {
    BrekPopupManager::Instance()->ShowMessage(Tr(titleKey), Tr(messageKey));
}

void ReportNoResponse() {
    BrekPopupManager::Instance()->HideLoading();
    ShowMessage("ERROR", "SERVER_NO_RESPONSE");
}

void ReportNotLoaded() {
    // Where answers come at once there is no server to blame, so the message speaks of the save
    // instead.
    if (!Economy().Rules().answersAtOnce) return ReportNoResponse();
    BrekPopupManager::Instance()->HideLoading();
    ShowMessage("ERROR", "SAVE_NOT_READ");
}

void SetMenuDecorations(bool on) {
    Signals::MenuDecor.Send(on);
}

void ReturnToMenu() {
    SetMenuDecorations(true);
    PlayButtonSound();
    // Asks for the badges afresh, since what was claimed on the screen may have put one out.
    BrekNotiController::Instance()->GetUserData();
    MenuMessage::SendSoon(MenuMessage::kCheckReward);
}

}  // namespace game::RewardScreens
