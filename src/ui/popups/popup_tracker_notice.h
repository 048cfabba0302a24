// Tells the player, once on each device, what the game records. Those who open it keep track of the once.
#pragma once

#include <string>

#include "ui/popups/system_popup.h"

namespace game {

class BrekPopupTrackerNotice : public SystemPopup {
public:
    FIELDS(title, message, _titleLabel, _messageLabel, _next);

    std::string title;  // these two are taken as it starts
    std::string message;

    void SetMessage(std::string newTitle, std::string newMessage);

    void Start() override;

private:
    Ref<engine::Label> _titleLabel;
    Ref<engine::Label> _messageLabel;
    Ref<engine::Button> _next;
};

}  // namespace game
