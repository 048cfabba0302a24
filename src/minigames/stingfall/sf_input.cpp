/*
 * Turns keys, touches and a pad into a run direction, raised through InputEvent once per Update.
 * Zero is raised too, so a listener learns of a stop without asking. The keyboard component passes
 * its axis on unchanged, while the screen and TV components bring theirs down to -1, 0 or 1.
 */
#include "minigames/stingfall/sf_input.h"

#include "engine/input/axes.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "minigames/hub/framework/controller_manager.h"

namespace game::stingfall {

REGISTER_COMPONENT(PlayerKeyboardInput);
REGISTER_COMPONENT(PlayerScreenInput);
REGISTER_COMPONENT(TvInput);

namespace {

float Sign(float value) {
    return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f;
}

}  // namespace

void PlayerKeyboardInput::Update() {
    InputEvent.Raise(engine::GetAxis("Horizontal"));
}

float PlayerScreenInput::DirectionAt(float viewportX) {
    // The borders belong to the sides: 0.45 gives -1, 0.5 gives 0 and 0.55 gives 1.
    if (viewportX <= HALF_LEFT) return -1;
    if (viewportX >= HALF_RIGHT) return 1;
    return 0;
}

void PlayerScreenInput::Update() {
    if (engine::Input::TouchCount() == 0) return InputEvent.Raise(Sign(engine::GetAxis("Horizontal")));
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return InputEvent.Raise(0);
    const Vec2 screen = engine::Input::Touches().front()->position;
    InputEvent.Raise(DirectionAt(camera->WorldToViewport(camera->ScreenToWorld(screen)).x));
}

void TvInput::OnCreate() {
    _tvActions = std::make_unique<AndroidTvActions>();
}

void TvInput::OnEnable() {
    _tvActions->Gameplay.Enable();
}

void TvInput::OnDestroy() {
    _tvActions->Gameplay.Disable();
    // The base clears InputEvent, so this override has to call it.
    PlayerInput::OnDestroy();
}

void TvInput::Update() {
    const auto* controllers = minigame::ControllerManager::Instance();
    const bool connected = controllers && controllers->HasController();
    if (connected != _tvActions->Gameplay.IsEnabled()) {
        connected ? _tvActions->Gameplay.Enable() : _tvActions->Gameplay.Disable();
    }
    const float move = _tvActions->Gameplay.Move().ReadValue().x;
    // A pad at rest reads 0 and lets the axis decide; a slight -0.3 becomes a full -1.
    InputEvent.Raise(Sign(move != 0 ? move : engine::GetAxis("Horizontal")));
}

}  // namespace game::stingfall
