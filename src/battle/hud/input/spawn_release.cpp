#include "base/log.h"
#include "battle/core/map/map_ground_item.h"
#include "battle/hud/battle_speed.h"
#include "battle/hud/input/destroy_with_finger.h"
#include "battle/hud/input/spawn_context.h"
#include "battle/hud/input/spawn_with_finger.h"
#include "battle/power_ups/power_up_controller.h"
#include "battle/towers/destroy_tower_controller.h"
#include "battle/towers/tower_controller.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "engine/input/input.h"
#include "engine/widgets/hit_test.h"

namespace game {

using namespace spawning;

namespace {

// The bar is within a power-up's reach of the top lane, but whoever lets go there has thought better of it.
bool IsTakenBack(const engine::Finger& finger) {
    if (finger.phase == engine::TouchPhase::Canceled) return true;
    const Node* under = engine::HitTest(finger.position);
    return under && under->IsInside(TopBar().GetNode());
}

}  // namespace

// ---- Fingers ----

// A nest's cell is hidden and takes no press, so the refusal is said here.
void BrekSpawnWithFinger::HandleFingerDownForObstacleTap(const engine::FingerPtr& finger) {
    if (itemType != GamePlayItemType::Tower || !Hold().IsPicked(HeldItem::Tower) || _isDragToSpawn) return;
    if (Hold().IsBusy() || engine::IsPointerOverUi(finger->position)) return;
    if (!Battle().IsBlockedObstacleAt(WorldPointOf(*finger))) return;
    ShowDeployToast(towerDataToSpawn ? std::optional(towerDataToSpawn->type) : std::nullopt);
    CleanupTowerSpawn();
}

// Every spawner hears of every finger, and before the cell that it pressed does.
void BrekSpawnWithFinger::HandleFingerUp(const engine::FingerPtr& finger) {
    if (finger != cacheFinger && engine::Input::TouchCount() > 1) return;
    Hold().LetGo();
    const bool wasDrag = _isDragToSpawn;
    ResetDrag();
    if (transformAfterInit && IsTakenBack(*finger)) return HandleDeselect();
    if (itemType == GamePlayItemType::PowerUp) return HandleFingerUpPowerUp(wasDrag);
    if (itemType == GamePlayItemType::DestroyTower) return HandleFingerUpRemoval(wasDrag);
    if (wasDrag) return HandleFingerUpTower(finger);

    const Vec2 point = WorldPointOf(*finger);
    const bool missed = point.x > kLawnRightEdge || Battle().IsOverMapCell(point);
    if (Hold().IsPicked(HeldItem::Tower) && !transformAfterInit && missed) GiveUpTower();
}

// After a press on a cell, the cell puts the card back.
void BrekSpawnWithFinger::HandleFingerUpPowerUp(bool wasDrag) {
    if (!transformAfterInit) return;
    transformAfterInit->Get<BrekPowerUpController>()->UsePowerUpItem();
    if (!wasDrag) return;
    transformAfterInit = nullptr;
    Hold().ReleaseCell();
    if (Hold().IsPicked(HeldItem::PowerUp) && KeepsPowerUpInHand(TopBar().GetSelectedPowerUpType())) return;
    spawnTemplate.clear();
    TopBar().OnDeSelectPowerUp();
}

void BrekSpawnWithFinger::HandleFingerUpRemoval(bool wasDrag) {
    if (!transformAfterInit) return;
    transformAfterInit->Get<BrekDestroyTowerController>()->UseDestroyTowerItem();
    transformAfterInit->Get<BrekDestroyWithFinger>()->DestroyNow();
    if (!wasDrag) return;
    transformAfterInit = nullptr;
    spawnTemplate.clear();
    TopBar().OnDeSelectDestroyTower();
}

// ---- Putting back ----

void BrekSpawnWithFinger::HandleDeselect() {
    if (itemType == GamePlayItemType::Tower) return GiveUpTower();
    const auto powerUp = Hold().IsPicked(HeldItem::PowerUp) ? TopBar().GetSelectedPowerUpType() : std::nullopt;
    if (powerUp && KeepsPowerUpInHand(powerUp)) return KeepPowerUpInHand();

    KeepPowerUpInHand();
    spawnTemplate.clear();
    Battle().TurnOffAllMapHighLight();
    if (itemType == GamePlayItemType::DestroyTower) return TopBar().OnDeSelectDestroyTower();
    TopBar().ForceDeselectPowerUp();
    TopBar().ReturnPowerUp();
    if (powerUp) TutorialEventBus::Publish(TutorialEventType::PowerUpReturned, *powerUp);
}

void BrekSpawnWithFinger::GiveUpTower() {
    const auto kind = GetActiveTowerType();
    if (KeepsTowerInHand(kind)) return KeepTowerInHand();
    CleanupTowerSpawn();
    NotifyL11PhoridMissed(kind);
}

void BrekSpawnWithFinger::KeepTowerInHand() {
    DespawnActiveSpawn();
    ResetDrag();
    OnUpdateSpawnedTransform.Clear();
    FreeInput();
    Hold().Settle(HeldItem::Tower);
    Battle().TurnOnMapHighlight();
}

void BrekSpawnWithFinger::KeepPowerUpInHand() {
    DespawnActiveSpawn();
    ResetDrag();
    FreeInput();
    Hold().Settle(HeldItem::PowerUp);
}

void BrekSpawnWithFinger::DespawnActiveSpawn() {
    DespawnSpawnedObject(std::exchange(transformAfterInit, nullptr).Get());
}

void BrekSpawnWithFinger::ResetDrag() {
    _spawnWait.Stop();
    _distanceCheck.Stop();
    _isDragToSpawn = _isInside = false;
    cacheFinger = nullptr;
}

void BrekSpawnWithFinger::DestroyAndCheckLogicTutorial() {
    DespawnActiveSpawn();
    ResumeGameSpeedUnlessHeld();
}

void BrekSpawnWithFinger::ForceCancelTowerSpawn(std::string_view context, const std::exception& error) {
    base::ReportFailure(context, error.what());
    CleanupTowerSpawn();
}

// Each step runs whatever became of the one before, so that the input is never left blocked.
void BrekSpawnWithFinger::CleanupTowerSpawn() {
    const Ref<Node> clone = transformAfterInit;
    if (!base::Guarded("BrekSpawnWithFinger/CleanupTowerSpawn/DespawnActiveSpawn", [this] { DespawnActiveSpawn(); })) {
        if (clone) clone->SetActive(false);
    }
    ResetDrag();
    OnUpdateSpawnedTransform.Clear();
    spawnTemplate.clear();
    towerDataToSpawn = nullptr;
    FreeInput();
    base::Guarded("BrekSpawnWithFinger/CleanupTowerSpawn/MapHighlight", [] {
        Battle().TurnOffAllMapHighLight();
        Battle().TurnOffMapItemSameEnemyPosition();
    });
    base::Guarded("BrekSpawnWithFinger/CleanupTowerSpawn/TopUI", [] {
        Hold().Settle(HeldItem::Tower);
        TopBar().ForceDeselectTower();
    });
    base::Guarded("BrekSpawnWithFinger/CleanupTowerSpawn/Selection", [] { TopBar().ReturnTower(); });
}

// ---- What the tutorials ask and hear ----

std::optional<TowerKind> BrekSpawnWithFinger::GetActiveTowerType() const {
    if (towerDataToSpawn) return towerDataToSpawn->type;
    if (auto* tower = transformAfterInit ? transformAfterInit->Get<BrekTowerController>() : nullptr)
        return tower->Kind();
    return TopBar().GetSelectedTowerType();
}

bool BrekSpawnWithFinger::KeepsTowerInHand(std::optional<TowerKind> kind) {
    const TutorialV2Manager* tutorials = TutorialV2Manager::Instance();
    return tutorials && tutorials->ShouldKeepTowerInHandOnRefusedDrop(kind);
}

bool BrekSpawnWithFinger::KeepsPowerUpInHand(std::optional<BrekPowerUp::Type> kind) {
    const TutorialV2Manager* tutorials = TutorialV2Manager::Instance();
    return tutorials && tutorials->ShouldKeepPowerUpInHandOnRefusedDrop(kind);
}

void BrekSpawnWithFinger::NotifyL11PhoridMissed(std::optional<TowerKind> kind) {
    if (kind == TowerKind::PhoridFly) TutorialEventBus::Publish(TutorialEventType::PhoridMissed);
}

}  // namespace game
