/*
 * Puts a hint's text beside the given point, shifts the bubble to fit the canvas and hides the
 * popup once _timeToDisable has passed.
 */
#include "ui/popups/popup_powerup_message.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/layout.h"

namespace game {
namespace {

constexpr Vec2 kOffsetFromFinger{-50, 0};
constexpr float kScreenMargin = 12;

}  // namespace

REGISTER_COMPONENT(BrekPopupPowerupMessage);

void BrekPopupPowerupMessage::OnSetProperties() {
    // A hint still showing can be given a new record, which then gets its full time.
    _lifeTime = 0;
    _message->SetText(_properties.Message);
    _content->SetPosition(_properties.Position + kOffsetFromFinger);
    KeepOnScreen();
}

// The bubble gives way at the screen's edges; its tail stays on the button.
void BrekPopupPowerupMessage::KeepOnScreen() {
    Node& bubble = *_message->GetNode();
    // The bubble's size is read just below and has to reflect the new text.
    engine::RebuildLayout(*_content);
    const float margin = bubble.Size().x / 2 + kScreenMargin;
    // On a canvas 1000 wide, a bubble 200 wide is held between 112 and 888.
    const float x = std::max(margin, std::min(_content->Position().x, engine::Screen::CanvasSize().x - margin));
    bubble.SetPosition({x, bubble.Position().y});
}

void BrekPopupPowerupMessage::Update() {
    _lifeTime += engine::DeltaTime();
    if (_lifeTime < _timeToDisable) return;
    _lifeTime = 0;
    Popup()->Hide();
}

}  // namespace game
