#include "battle/core/map/cell_finger_input.h"

#include "base/log.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/map/map_ground_item.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/hud/input/finger_hold.h"
#include "battle/hud/input/spawn_with_finger.h"
#include "battle/towers/tower_controller.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/units/enemy_wave_list.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/widgets/hit_test.h"

namespace game {
namespace {

constexpr int kCarriedTowerOrder = 100;

bool HoldsTemplate(const Ref<BrekSpawnWithFinger>& spawner) {
    return spawner && !spawner->spawnTemplate.empty();
}

}  // namespace

REGISTER_COMPONENT(CellFingerInput);

void CellFingerInput::SetUp() {
    _battle = BrekGamePlayManager::Instance();
    _topBar = _battle->GamePlayTopUI();
    if (!_topBar) return;
    const auto spawnerNamed = [this](std::string_view name) {
        const Node* node = _topBar->GetNode()->Find(name);
        return node ? node->Get<BrekSpawnWithFinger>() : nullptr;
    };
    _towers = spawnerNamed("Tower Spawner");
    _powerUps = spawnerNamed("PowerUp Spawner");
    _removal = spawnerNamed("DestroyTower Spawner");
    engine::Input::Fingers().onDown.Subscribe(this, &CellFingerInput::OnFingerDown);
    engine::Input::Fingers().onUp.Subscribe(this, &CellFingerInput::OnFingerUp);
}

void CellFingerInput::OnFingerDown(const engine::FingerPtr& finger) {
    if (engine::Input::TouchCount() > 1 || engine::IsPointerOverUi(finger->position)) return;
    _pressedCell = MapGroundItem::At(engine::Camera::Main()->ScreenToWorld(finger->position));
    if (!_pressedCell) return;
    _finger = finger;
    PressWithTower(*_pressedCell);
    PressWithPowerUp();
    if (HoldsTemplate(_removal) && Hold().IsPicked(HeldItem::RemovalTool)) _removal->Spawn(finger);
}

void CellFingerInput::OnFingerUp(const engine::FingerPtr& finger) {
    if (finger != _finger || !_pressedCell) return;
    _finger = nullptr;
    if (_towers) _towers->DropFromCell(finger, *_pressedCell);
    ReleasePowerUp();
    ReleaseRemovalTool();
}

// A press while a tower is still being put down only lets the bar pick again.
void CellFingerInput::PressWithTower(MapGroundItem& cell) {
    FingerHold& hold = Hold();
    if (!hold.IsSettled(HeldItem::Tower)) return hold.ReleaseCell();
    hold.PressCell();
    if (!HoldsTemplate(_towers) || !hold.IsPicked(HeldItem::Tower)) return;
    if (cell.spawnTransform && _towers->transformAfterInit) return;

    _towers->OnUpdateSpawnedTransform.Subscribe(&cell, &MapGroundItem::UpdateSpawnedTransform);
    _towers->Spawn(_finger);
    cell.spawnTransform = _towers->transformAfterInit;
    if (!cell.spawnTransform) {
        base::LogError("Transform after init null");
        return hold.Free();
    }
    hold.CarryFromCell(HeldItem::Tower);
    if (auto* tower = cell.spawnTransform->Get<BrekTowerController>()) tower->SetOrderLayerUI(kCarriedTowerOrder);
}

void CellFingerInput::PressWithPowerUp() {
    FingerHold& hold = Hold();
    hold.PressCell();
    if (!hold.IsSettled(HeldItem::PowerUp) || !HoldsTemplate(_powerUps)) return;
    const bool areDealt = _battle->EnemyWaveList()->coreGamePlay == BrekCoreGamePlay::CORE_GAMEPLAY_4;
    if (!areDealt && !hold.IsPicked(HeldItem::PowerUp)) return;
    _powerUps->Spawn(_finger);
    if (_powerUps->transformAfterInit) hold.CarryFromCell(HeldItem::PowerUp);
}

void CellFingerInput::ReleasePowerUp() {
    FingerHold& hold = Hold();
    hold.ReleaseCell();
    if (!hold.IsSettled(HeldItem::PowerUp) || !_powerUps || !_powerUps->transformAfterInit) return;
    const std::string picked = _powerUps->spawnTemplate;
    ClearTemplates();
    const TutorialV2Manager* tutorials = TutorialV2Manager::Instance();
    if (hold.IsPicked(HeldItem::PowerUp) && tutorials &&
        tutorials->ShouldKeepPowerUpInHandOnRefusedDrop(_topBar->GetSelectedPowerUpType())) {
        _powerUps->spawnTemplate = picked;
    } else {
        _topBar->OnDeSelectPowerUp();
    }
    _powerUps->transformAfterInit = nullptr;
}

void CellFingerInput::ReleaseRemovalTool() {
    if (!_removal || !_removal->transformAfterInit) return;
    ClearTemplates();
    _topBar->OnDeSelectDestroyTower();
    _removal->transformAfterInit = nullptr;
}

FingerHold& CellFingerInput::Hold() const {
    return _topBar->Hold();
}

void CellFingerInput::ClearTemplates() {
    for (const auto& spawner : {_towers, _powerUps, _removal}) {
        if (spawner) spawner->spawnTemplate.clear();
    }
}

}  // namespace game
