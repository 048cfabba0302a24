// A notice with two buttons. Its texts are taken as it starts; one that is left empty stays as the template has it.
#pragma once

#include <string>

#include "engine/text/label.h"
#include "engine/widgets/button.h"

namespace game {

class BrekPopupPolicy : public engine::Component {
public:
    FIELDS(title, message, LeftButtonLabel, RightButtonLabel, _titleLabel, _messageLabel, _left, _right);

    std::string title;
    std::string message;
    std::string LeftButtonLabel = "Ok";
    std::string RightButtonLabel = "Cancel";
    Event<> OnClickLeftButton;
    Event<> OnClickRightButton;

    void SetMessage(std::string newTitle, std::string newMessage);

    void Start() override;

private:
    Ref<engine::Label> _titleLabel;
    Ref<engine::Label> _messageLabel;
    Ref<engine::Button> _left;
    Ref<engine::Button> _right;
};

}  // namespace game
