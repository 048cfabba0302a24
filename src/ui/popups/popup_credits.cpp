#include "ui/popups/popup_credits.h"

#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/scroll_view.h"

namespace game {
namespace {

constexpr float kRollSeconds = 35;  // however far it has left to go

}  // namespace

REGISTER_COMPONENT(BrekPopupCredits);

void BrekPopupCredits::Start() {
    _close->onClick.Subscribe(this, [this] { Close(); });
    ReplaceText(*_titleLabel, Title);
    _scroll->SetVerticalPosition(1);
}

void BrekPopupCredits::Update() {
    if (engine::Input::PointerPressed()) OnUserStartInteracting();
    if (engine::Input::PointerReleased()) OnUserStopInteracting();

    // The wheel interrupts it too, or the roll would undo each notch.
    if (_isUserInteracting || engine::Input::Wheel().y != 0) return _roll.Kill();
    if (_roll || !Get<engine::Popup>()->IsVisible()) return;
    _roll = engine::TweenFloat(this, _scroll->NormalizedPosition().y, _cutBottom, kRollSeconds,
                               [this](float position) { _scroll->SetVerticalPosition(position); });
    _roll.SetEase(engine::Ease::Linear).OnRealTime();
}

}  // namespace game
