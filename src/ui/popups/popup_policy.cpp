/*
 * Relays taps on the two buttons to OnClickLeftButton and OnClickRightButton, and copies the texts
 * into the labels once, in Start. SetMessage therefore has to be called before Start.
 */
#include "ui/popups/popup_policy.h"

#include "base/progress_log.h"
#include "engine/scene/register.h"
#include "ui/popups/system_popup.h"

namespace game {

REGISTER_COMPONENT(BrekPopupPolicy);

void BrekPopupPolicy::SetMessage(std::string newTitle, std::string newMessage) {
    title = std::move(newTitle);
    message = std::move(newMessage);
}

void BrekPopupPolicy::Start() {
    OnClickLeftButton.Subscribe(this, [] { base::LogProgressAtErrorLevel("Click ok button"); });
    OnClickRightButton.Subscribe(this, [] { base::LogProgressAtErrorLevel("Click Cancel button"); });
    // The tap only raises the event; nothing here closes the notice, so that is left to the
    // event's subscribers.
    _left->onClick.Subscribe(this, [this] { OnClickLeftButton.Raise(); });
    _right->onClick.Subscribe(this, [this] { OnClickRightButton.Raise(); });

    ReplaceText(*_titleLabel, title);
    ReplaceText(*_messageLabel, message);
    ReplaceText(*_left->Get<engine::Label>(), LeftButtonLabel);
    ReplaceText(*_right->Get<engine::Label>(), RightButtonLabel);
}

}  // namespace game
