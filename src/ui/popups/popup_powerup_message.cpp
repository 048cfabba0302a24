#include "ui/popups/popup_powerup_message.h"

#include "engine/scene/register.h"
#include "engine/text/label.h"

namespace game {
namespace {

constexpr Vec2 kOffsetFromFinger{-50, 0};

}  // namespace

REGISTER_COMPONENT(BrekPopupPowerupMessage);

void BrekPopupPowerupMessage::OnSetProperties() {
    _lifeTime = 0;
    _message->SetText(_properties.Message);
    _content->SetPosition(_properties.Position + kOffsetFromFinger);
}

void BrekPopupPowerupMessage::Update() {
    _lifeTime += engine::DeltaTime();
    if (_lifeTime < _timeToDisable) return;
    _lifeTime = 0;
    Popup()->Hide();
}

}  // namespace game
