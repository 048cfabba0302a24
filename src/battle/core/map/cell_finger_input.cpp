/*
 * Turns a finger going down and up on the garden into one press and one release of a cell. Both
 * are offered to each of the three spawners through its own handling. The pressed cell and the
 * finger are kept between the two events, so the release goes to the cell first pressed.
 */
#include "battle/core/map/cell_finger_input.h"

#include "battle/core/game_play_manager.h"
#include "battle/core/map/map_ground_item.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/hud/input/item_handling.h"
#include "battle/hud/input/spawn_with_finger.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/widgets/hit_test.h"

namespace game {

REGISTER_COMPONENT(CellFingerInput);

void CellFingerInput::SetUp() {
    _topBar = BrekGamePlayManager::Instance()->GamePlayTopUI();
    // Without a top bar nothing is subscribed, and presses on cells have no effect.
    if (!_topBar) return;
    const auto spawnerNamed = [this](std::string_view name) {
        const Node* node = _topBar->GetNode()->Find(name);
        return node ? node->Get<BrekSpawnWithFinger>() : nullptr;
    };
    _spawners = {spawnerNamed("Tower Spawner"), spawnerNamed("PowerUp Spawner"), spawnerNamed("DestroyTower Spawner")};
    engine::Input::Fingers().onDown.Subscribe(this, &CellFingerInput::OnFingerDown);
    engine::Input::Fingers().onUp.Subscribe(this, &CellFingerInput::OnFingerUp);
}

// Dereferences the pressed cell, so callers must check it first, as both do. Spawners that were
// not found stay null in the array.
CellPress CellFingerInput::Press(const engine::FingerPtr& finger) const {
    return {*_pressedCell, finger, {_spawners[0].Get(), _spawners[1].Get(), _spawners[2].Get()}};
}

void CellFingerInput::OnFingerDown(const engine::FingerPtr& finger) {
    // A second finger is turned away before _pressedCell is touched, so it can't disturb a press
    // in progress.
    if (engine::Input::TouchCount() > 1 || engine::IsPointerOverUi(finger->position)) return;
    _pressedCell = MapGroundItem::At(engine::Camera::Main()->ScreenToWorld(finger->position));
    if (!_pressedCell) return;
    _finger = finger;
    const CellPress press = Press(finger);
    for (BrekSpawnWithFinger* spawner : press.spawners) {
        if (spawner) spawner->Handling().PressCell(*spawner, press);
    }
}

void CellFingerInput::OnFingerUp(const engine::FingerPtr& finger) {
    // Only the finger that made the press can release it. It is forgotten before the handlers run,
    // while the cell stays, since Press needs it.
    if (finger != _finger || !_pressedCell) return;
    _finger = nullptr;
    const CellPress press = Press(finger);
    for (BrekSpawnWithFinger* spawner : press.spawners) {
        if (spawner) spawner->Handling().ReleaseCell(*spawner, press);
    }
}

}  // namespace game
