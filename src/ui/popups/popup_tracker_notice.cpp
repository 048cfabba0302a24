/*
 * Copies both texts into the labels once, in Start, so SetMessage has to come before it; a tap on
 * the button then logs a line and closes the notice.
 */
#include "ui/popups/popup_tracker_notice.h"

#include "base/log.h"
#include "base/progress_log.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"

namespace game {

REGISTER_COMPONENT(BrekPopupTrackerNotice);

void BrekPopupTrackerNotice::SetMessage(std::string newTitle, std::string newMessage) {
    title = std::move(newTitle);
    message = std::move(newMessage);
}

void BrekPopupTrackerNotice::Start() {
    ReplaceText(*_titleLabel, title);
    ReplaceText(*_messageLabel, message);
    OnClick(_next, [this] {
        base::LogProgressAtErrorLevel("BrekPopupTrackerNotice");
        Close();
    });
}

}  // namespace game
