#include "rewards/reward_screens.h"

#include "core/audio/audio_manager.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/text/texts.h"
#include "rewards/missions/noti_controller.h"
#include "ui/messages.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"

namespace game::RewardScreens {

void Celebrate() {
    HapticFeedbackController::Instance()->PlayLightVibration();
    BrekAudioManager::Instance()->PlaySfx(AudioName::Reward);
}

void ShowMessage(std::string_view titleKey, std::string_view messageKey) {
    BrekPopupManager::Instance()->ShowMessage(Tr(titleKey), Tr(messageKey));
}

void ReportNoResponse() {
    BrekPopupManager::Instance()->HideLoading();
    ShowMessage("ERROR", "SERVER_NO_RESPONSE");
}

void SetMenuDecorations(bool on) {
    (void)on;  // PENDING(MainMenuView): on ? OnAllDecorMenu() : OffAllDecorMenu(), when the scene has one
}

void ReturnToMenu() {
    SetMenuDecorations(true);
    PlayButtonSound();
    BrekNotiController::Instance()->GetUserData();
    MenuMessage::SendSoon(MenuMessage::kCheckReward);
}

}  // namespace game::RewardScreens
