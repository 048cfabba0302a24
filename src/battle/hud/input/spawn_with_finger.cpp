/*
 * Makes a clone of the picked item and keeps it on the finger until it is let go. A drag waits for
 * movement, then for a cell beneath the finger, and then calls Spawn, while a press on a cell
 * calls Spawn directly. From there Update moves the clone as long as both transformAfterInit and
 * cacheFinger are set. Failures in following or lifting end in CleanupTowerSpawn.
 */
#include "battle/hud/input/spawn_with_finger.h"

#include "base/log.h"
#include "battle/core/map/map_ground_item.h"
#include "battle/core/pollen_counter.h"
#include "battle/core/pool.h"
#include "battle/hud/input/spawn_context.h"
#include "battle/power_ups/power_up_controller.h"
#include "battle/towers/destroy_tower_controller.h"
#include "battle/towers/tower_controller.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace game {
namespace {

using namespace spawning;

constexpr float kPowerUpDragPixels = 60;  // a press that only wiggles lifts nothing off the bar
constexpr float kClickLockSeconds = 0.2f;
constexpr float kSpawnWaitSeconds = 0.1f;
constexpr float kDragAreaMargin = 1;

}  // namespace

REGISTER_COMPONENT(BrekSpawnWithFinger);

void BrekSpawnWithFinger::OnEnable() {
    // A handler that fails has perhaps stopped halfway, so everything carried is cleaned up.
    engine::Input::Fingers().onUp.Subscribe(this, [this](const engine::FingerPtr& finger) {
        if (!base::Guarded("BrekSpawnWithFinger/HandleFingerUp", [&] { HandleFingerUp(finger); })) CleanupTowerSpawn();
    });
    engine::Input::Fingers().onDown.Subscribe(this, &BrekSpawnWithFinger::HandleFingerDownForObstacleTap);
}

void BrekSpawnWithFinger::OnDisable() {
    engine::Input::Fingers().onUp.Unsubscribe(this);
    engine::Input::Fingers().onDown.Unsubscribe(this);
}

void BrekSpawnWithFinger::Update() {
    // Following needs both. ResetDrag empties cacheFinger, so a clone still referenced after the
    // lifting is no longer moved.
    if (transformAfterInit && cacheFinger &&
        !base::Guarded("BrekSpawnWithFinger/UpdateSpawnedTransform", [this] { UpdateSpawnedTransform(); })) {
        CleanupTowerSpawn();
    }
    ReapPowerUps();
}

// ---- A drag out of the bar ----

void BrekSpawnWithFinger::SpawnPowerUp(const engine::FingerPtr& finger) {
    _distanceCheck.Stop();
    _distanceCheck = Run(WaitForMovement(finger));
}

// From (100, 200), a finger at (130, 240) has moved 50 pixels and still waits; at (136, 248) it
// has moved 60 and goes on. The loop does not look for a lifting: ResetDrag is what stops it.
engine::Routine BrekSpawnWithFinger::WaitForMovement(engine::FingerPtr finger) {
    while (glm::distance(finger->position, finger->startPosition) < kPowerUpDragPixels) co_await engine::NextFrame();
    WaitAndSpawn(finger);
}

void BrekSpawnWithFinger::WaitAndSpawn(const engine::FingerPtr& finger) {
    if (prevent.IsLocked()) return;
    // Locked before the checks below, so even an attempt that they turn away holds off the next
    // one for 0.2 seconds.
    prevent.Lock(kClickLockSeconds);
    if (engine::Input::TouchCount() > 1 || Hold().IsBusy()) return;
    _spawnWait.Stop();
    _spawnWait = Run(SpawnOverCell(finger));
}

// It looks in every frame, so that a quick flick onto the lawn is not missed.
engine::Routine BrekSpawnWithFinger::SpawnOverCell(engine::FingerPtr finger) {
    // Game time, so the wait does not run out while the game's clock stands still.
    co_await engine::GameSeconds(kSpawnWaitSeconds);
    while (finger->IsTouching() && !MapGroundItem::At(WorldPointOf(*finger))) co_await engine::NextFrame();
    // The loop also ends when the finger lifts, and a finger resting on a cell by now means that a
    // press has taken over.
    if (!finger->IsTouching() || Hold().BlockSelectItem()) co_return;
    // Spawn can reach ResetDrag, which stops _spawnWait; emptying the handle first keeps this
    // routine from stopping itself while it runs.
    _spawnWait = {};
    Spawn(finger);
    _isDragToSpawn = static_cast<bool>(transformAfterInit);
}

// ---- The clone ----

void BrekSpawnWithFinger::Spawn(const engine::FingerPtr& finger) {
    // While a dragged clone is out, a press on a cell must not replace it.
    if (_isDragToSpawn) return;
    cacheFinger = finger;
    _isInside = false;
    // Set before there is a clone; if none can be made, CleanupTowerSpawn frees the hold again.
    Hold().Carry();
    // Where pollen is used, a count of 0 spawns nothing and a count of 1 is enough to go on.
    const bool isOutOfPollen = isUseCollectedPollen && CollectedPollen().Value() <= 0;
    transformAfterInit = isOutOfPollen || !finger || spawnTemplate.empty() ? nullptr : MakeClone();
    if (!transformAfterInit) return CleanupTowerSpawn();
    // Noted with its finger so that ReapPowerUps can remove it should nothing else do so after the
    // lifting.
    if (itemType == GamePlayItemType::PowerUp) _livePowerUps.push_back({transformAfterInit, finger, std::nullopt});
    transformAfterInit->SetActive(true);
    // Puts the clone under the finger in this same frame. It may also put the item straight back,
    // so callers check transformAfterInit afterwards.
    UpdateSpawnedTransform();
}

Node* BrekSpawnWithFinger::MakeClone() {
    Node* parent = tagInitTrans.empty() ? nullptr : engine::FindNodeWithTag(tagInitTrans);
    if (itemType == GamePlayItemType::Tower) return SpawnTowerClone(parent);
    Node* clone = engine::Instantiate(spawnTemplate, parent);
    if (auto* powerUp = clone->Get<BrekPowerUpController>()) powerUp->SetPowerUpData(*powerUpDataToSpawn);
    if (auto* tool = clone->Get<BrekDestroyTowerController>()) tool->SetDestroyData(destroyDataToSpawn);
    return clone;
}

Node* BrekSpawnWithFinger::SpawnTowerClone(Node* parent) {
    // Null makes Spawn clean up.
    if (!towerDataToSpawn) return nullptr;
    // A body that cannot take its data never goes back to the pool half set up.
    const auto setUp = [this](BrekTowerController* body) {
        if (!body) return false;
        if (base::Guarded("BrekSpawnWithFinger/TrySetupTowerController",
                          [&] { body->SetTowerData(towerDataToSpawn); })) {
            return true;
        }
        body->GetNode()->Destroy();
        return false;
    };
    BrekTowerController* body = nullptr;
    // The pool is tried first. If it is missing, fails or gives a body that cannot be set up, a
    // fresh body is instantiated below.
    if (BrekPool* pool = BrekPool::Instance()) {
        base::Guarded("BrekSpawnWithFinger/SpawnTowerClone/Pool", [&] { body = pool->SpawnTower(parent, {0, 0}); });
    }
    if (setUp(body)) return body->GetNode();

    body = engine::Instantiate<BrekTowerController>(spawnTemplate, parent);
    if (!setUp(body)) return nullptr;
    // Remembered as not from the pool, so that it is destroyed at its end and not recycled.
    _fallbackTowerInstances.emplace_back(body->GetNode());
    return body->GetNode();
}

void BrekSpawnWithFinger::DespawnSpawnedObject(Node* clone) {
    if (!clone) return;
    auto* tower = clone->Get<BrekTowerController>();
    if (!tower) return clone->Destroy();
    // Guarded one by one, so that a failure in the looks does not keep the body from being
    // recycled or destroyed.
    base::Guarded("BrekSpawnWithFinger/HideTowerVisuals/Highlight", [tower] { tower->SetPlacementHighlight(false); });
    base::Guarded("BrekSpawnWithFinger/HideTowerVisuals/HideTower", [tower] { tower->HideTower(); });
    const auto isClone = [clone](const Ref<Node>& body) { return body.Get() == clone; };
    // The number erased tells the two origins apart: one for a fallback body, none for a pooled
    // one.
    std::erase_if(_fallbackTowerInstances, isClone) > 0 ? clone->Destroy() : tower->RecycleToPool();
}

// ---- Following the finger ----

void BrekSpawnWithFinger::UpdateSpawnedTransform() {
    const Vec2 point = CarryPointOf(*cacheFinger);
    // A tower may start outside the area, and is put back only if it leaves after having been
    // inside. A power-up is put back as soon as it is outside.
    if (IsInDragArea(point)) {
        _isInside = true;
    } else if (_isInside || itemType == GamePlayItemType::PowerUp) {
        return HandleDeselect();
    }

    // A tower's figure is on the finger already: its body only marks the cell that it would take.
    Node& clone = *transformAfterInit;
    auto* tower = clone.Get<BrekTowerController>();
    // A tower jumps from cell to cell, while the other kinds follow the point exactly. Listeners
    // get the resulting position.
    clone.SetPosition(tower ? GridCell::Of(point).Center() : point);
    OnUpdateSpawnedTransform.Raise(clone.Position());
    if (!tower) return;
    tower->HideTower();
    tower->SetPlacementHighlight(CanStandThere(*tower));
}

bool BrekSpawnWithFinger::IsInDragArea(Vec2 point) const {
    if (itemType == GamePlayItemType::PowerUp) return Battle().IsOnPowerUpGrid(point);
    // An area from 0 to 8 accepts points from -1 to 9, both ends included.
    const Vec2 low = dragAreaMin - kDragAreaMargin;
    const Vec2 high = dragAreaMax + kDragAreaMargin;
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
}

void BrekSpawnWithFinger::ReapPowerUps() {
    std::erase_if(_livePowerUps, [](LivePowerUp& live) {
        if (!live.Clone) return true;
        if (live.Finger->IsTouching()) return false;
        // The grace period runs from the first frame that finds the finger lifted, leaving the
        // normal use time to finish.
        if (!live.ReleasedAt) live.ReleasedAt = engine::RealTime();
        if (engine::RealTime() - *live.ReleasedAt < POWERUP_ORPHAN_GRACE) return false;
        live.Clone->Destroy();
        // Without this, PressCell would go on refusing power-ups after an orphan was removed.
        Hold().Settle(HeldItem::PowerUp);
        return true;
    });
}

}  // namespace game
