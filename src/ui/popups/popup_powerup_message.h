// A short hint beside the finger ("Use only on Towers") that goes by itself and takes no touches.
#pragma once

#include <string>

#include "ui/popups/popup_base.h"

namespace engine {
class Label;
}

namespace game {

struct PopupPowerupMessage {
    std::string Message;
    Vec2 Position{};  // screen space
    Action CallBack;
};

class BrekPopupPowerupMessage : public BrekPopupBase<PopupPowerupMessage> {
public:
    FIELDS(_message, _content, _timeToDisable);

    void Update() override;

private:
    void OnSetProperties() override;
    void KeepOnScreen();

    Ref<engine::Label> _message;
    Ref<Node> _content;
    float _timeToDisable = 0;  // game seconds
    float _lifeTime = 0;
};

}  // namespace game
