/*
 * Ends the carrying of an item, whether by use, by return to the bar or by failure. A lifted
 * finger is either taken back through HandleDeselect or handed to its kind's handling, and
 * CleanupTowerSpawn is the fallback that resets the spawner, the hold and the bar when a step has
 * failed.
 */
#include "base/log.h"
#include "battle/hud/battle_speed.h"
#include "battle/hud/input/item_handling.h"
#include "battle/hud/input/spawn_context.h"
#include "battle/hud/input/spawn_with_finger.h"
#include "engine/input/input.h"
#include "engine/widgets/hit_test.h"

namespace game {

using namespace spawning;

namespace {

// The bar is within a power-up's reach of the top lane, but whoever lets go there has thought better of it.
bool IsTakenBack(const engine::Finger& finger) {
    // A touch that the system cancels must not use the item.
    if (finger.phase == engine::TouchPhase::Canceled) return true;
    const Node* under = engine::HitTest(finger.position);
    return under && under->IsInside(TopBar().GetNode());
}

}  // namespace

// ---- Fingers ----

// Every spawner hears of every finger, and before the cell that it pressed does.
void BrekSpawnWithFinger::HandleFingerUp(const engine::FingerPtr& finger) {
    // Another finger's lifting is ignored while more than one touch is counted. With one or none
    // it goes on, even if no finger is cached.
    if (finger != cacheFinger && engine::Input::TouchCount() > 1) return;
    // The hold has to leave Carried first, because FingerHold::Return does not change the phase
    // while an item is carried.
    Hold().LetGo();
    // Read before ResetDrag clears it.
    const bool wasDrag = _isDragToSpawn;
    ResetDrag();
    if (transformAfterInit && IsTakenBack(*finger)) return HandleDeselect();
    Handling().LetGo(*this, finger, wasDrag);
}

const ItemHandling& BrekSpawnWithFinger::Handling() const {
    switch (itemType) {
        case GamePlayItemType::PowerUp: return PowerUpHandling();
        case GamePlayItemType::DestroyTower: return RemovalHandling();
        default: return TowerHandling();
    }
}

void CellPress::ClearTemplates() const {
    for (BrekSpawnWithFinger* spawner : spawners) {
        if (spawner) spawner->spawnTemplate.clear();
    }
}

// ---- Putting back ----

void BrekSpawnWithFinger::HandleDeselect() {
    Handling().PutBack(*this);
}

// Clears only the carrying: the template and the picked card stay, and callers that want them gone
// do that themselves.
void BrekSpawnWithFinger::KeepPowerUpInHand() {
    DespawnActiveSpawn();
    ResetDrag();
    FreeInput();
    Hold().Settle(HeldItem::PowerUp);
}

void BrekSpawnWithFinger::DespawnActiveSpawn() {
    // The field is emptied before the despawning starts, so a failure there leaves no stale clone
    // in it.
    DespawnSpawnedObject(std::exchange(transformAfterInit, nullptr).Get());
}

void BrekSpawnWithFinger::ResetDrag() {
    // Without these stops a routine still waiting could spawn after the drag has ended.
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
    // Held apart because DespawnActiveSpawn empties the field, and a clone that could not be
    // despawned must at least be hidden.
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
        // Settled before the bar is touched, so a failure in the deselecting does not leave the
        // tower unsettled.
        Hold().Settle(HeldItem::Tower);
        TopBar().ForceDeselectTower();
    });
    base::Guarded("BrekSpawnWithFinger/CleanupTowerSpawn/Selection", [] { TopBar().ReturnTower(); });
}

}  // namespace game
