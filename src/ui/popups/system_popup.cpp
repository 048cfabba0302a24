/*
 * Gives the small dialogs one way to wire buttons: a handler passed to OnClick runs after the
 * button sound, and closing hides the Popup component found through Get.
 */
#include "ui/popups/system_popup.h"

#include "core/audio/audio_manager.h"
#include "engine/text/label.h"
#include "engine/widgets/popup.h"

namespace game {

void PlayPopupSound() {
    BrekAudioManager::Instance()->PlaySfx(AudioName::Popup);
}

void PlayButtonSound() {
    BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
}

void ReplaceText(engine::Label& label, std::string_view text) {
    if (!text.empty()) label.SetText(text);
}

void SystemPopup::Close() {
    Get<engine::Popup>()->Hide();
}

void SystemPopup::OnClick(const Ref<engine::Button>& button, Action action) {
    button->onClick.Subscribe(this, [action = std::move(action)] {
        PlayButtonSound();
        action();
    });
}

void SystemPopup::CloseOnClick(const Ref<engine::Button>& button) {
    OnClick(button, [this] { Close(); });
}

// Confirming does not close the dialog by itself, so an OnConfirm that should end it has to call
// Close.
void ConfirmationPopup::OnCreate() {
    OnClick(_confirm, [this] { OnConfirm(); });
    CloseOnClick(_cancel);
}

}  // namespace game
