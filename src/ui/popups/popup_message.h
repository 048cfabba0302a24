// The message box: a title, a text, perhaps an icon, and one or two buttons. Only the first button runs the callback.
#pragma once

#include <string>

#include "core/constants.h"
#include "core/util/prevent_multiple_clicks.h"
#include "ui/popups/popup_base.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

struct PopupMessageProperties {
    std::string Title;
    std::string Message;
    BrekConstant::ButtonMessage BtnMessage = BrekConstant::ButtonMessage::None;  // None keeps the buttons as they are
    std::string IconName;
    bool IsShowIcon = false;
    Action CallBack;
    float TextSize = 60;
};

class BrekPopupMessage : public BrekPopupBase<PopupMessageProperties> {
public:
    FIELDS(_title, _message, _icon, _btn01, _btn02);

    engine::Button* ButtonConfirm() const { return _btn01.Get(); }

    void OnCreate() override;
    void OnEnable() override;

private:
    void OnSetProperties() override;
    void ShowButtons();
    void Answer(bool confirmed);

    Ref<engine::Label> _title;
    Ref<engine::Label> _message;
    Ref<engine::Image> _icon;
    Ref<engine::Button> _btn01;
    Ref<engine::Button> _btn02;
    PreventMultipleClicks _guard;
};

}  // namespace game
