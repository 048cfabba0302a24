/*
 * Gives towers their part of the item handling: the press on a cell, the release, the putting back
 * and the rules of a drop. TowerKindHandling has no state of its own and works on the spawner and
 * the shared hold. A press on a cell makes the clone and ties it to that cell, and its release
 * goes through DropFromCell to DropTower; a drag arrives there by LetGo and HandleFingerUpTower. A
 * refused drop ends in GiveUpTower, which cleans up or, when a tutorial wants another try, keeps
 * the tower picked.
 */
#include "base/log.h"
#include "battle/core/map/map_ground_item.h"
#include "battle/core/pool.h"
#include "battle/core/prefab_name.h"
#include "battle/hud/input/item_handling.h"
#include "battle/hud/input/spawn_context.h"
#include "battle/hud/input/spawn_with_finger.h"
#include "battle/towers/tower_controller.h"
#include "core/audio/audio_manager.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "engine/widgets/hit_test.h"

namespace game {
namespace {

using namespace spawning;

constexpr Vec2 kDeployEffectOffset{0, -0.3f};
constexpr float kDeployEffectScale = 1.25f;
constexpr int kFirstColumnOrder = 10;  // towers further out are drawn behind
constexpr int kCarriedTowerOrder = 100;

void WelcomeTower(BrekTowerController& tower) {
    const Vec2 place = tower.GetNode()->Position();
    tower.Deselected();
    tower.AddPollenFromSkillTreeSupport();
    if (auto* tutorials = TutorialV2Manager::Instance()) tutorials->OnTowerDeployedDuringTutorial(tower.Kind());
    if (IsPollenizer(tower.Kind())) TutorialEventBus::Publish(TutorialEventType::PollenizerDeployed, tower.Kind());
    BrekPool::Instance()->Spawn(PrefabName::TowerSpawnVFX, place + kDeployEffectOffset, 0, kDeployEffectScale);
    // The order is 10 less the column, so column 0 gets 10 and column 3 gets 7.
    tower.SetOrderAnimLayer(kFirstColumnOrder - GridCell::Of(place).x, -1);
}

// Planted on the cell beneath it. A press on a cell carries it until the drop has been settled.
class TowerKindHandling final : public ItemHandling {
public:
    void LetGo(BrekSpawnWithFinger& spawner, const engine::FingerPtr& finger, bool wasDrag) const override {
        if (wasDrag) return spawner.HandleFingerUpTower(finger);
        const Vec2 point = WorldPointOf(*finger);
        const bool missed = point.x > kLawnRightEdge || Battle().IsOverMapCell(point);
        if (Hold().IsPicked(HeldItem::Tower) && !spawner.transformAfterInit && missed) spawner.GiveUpTower();
    }

    void PutBack(BrekSpawnWithFinger& spawner) const override { spawner.GiveUpTower(); }

    // A press while a tower is still being put down only lets the bar pick again.
    void PressCell(BrekSpawnWithFinger& spawner, const CellPress& press) const override {
        FingerHold& hold = Hold();
        if (!hold.IsSettled(HeldItem::Tower)) return hold.ReleaseCell();
        hold.PressCell();
        if (spawner.spawnTemplate.empty() || !hold.IsPicked(HeldItem::Tower)) return;
        MapGroundItem& cell = press.cell;
        // The clone already tied to this cell stays; another spawn would replace the reference to
        // it while it is still being carried.
        if (cell.spawnTransform && spawner.transformAfterInit) return;

        spawner.OnUpdateSpawnedTransform.Subscribe(&cell, &MapGroundItem::UpdateSpawnedTransform);
        spawner.Spawn(press.finger);
        cell.spawnTransform = spawner.transformAfterInit;
        // A failed spawn shows only as an empty reference. The hold took the press above, so it
        // has to be freed here or it would go on waiting for a clone.
        if (!cell.spawnTransform) {
            base::LogError("Transform after init null");
            return hold.Free();
        }
        hold.CarryFromCell(HeldItem::Tower);
        if (auto* tower = cell.spawnTransform->Get<BrekTowerController>()) tower->SetOrderLayerUI(kCarriedTowerOrder);
    }

    void ReleaseCell(BrekSpawnWithFinger& spawner, const CellPress& press) const override {
        spawner.DropFromCell(press.finger, press.cell);
    }
};

}  // namespace

const ItemHandling& TowerHandling() {
    static const TowerKindHandling handling;
    return handling;
}

// A nest's cell is hidden and takes no press, so the refusal is said here.
void BrekSpawnWithFinger::HandleFingerDownForObstacleTap(const engine::FingerPtr& finger) {
    // These tests leave alone the fingers that belong elsewhere: a drag out of the bar, a hold
    // that is already busy and a tap on the HUD.
    if (itemType != GamePlayItemType::Tower || !Hold().IsPicked(HeldItem::Tower) || _isDragToSpawn) return;
    if (Hold().IsBusy() || engine::IsPointerOverUi(finger->position)) return;
    if (!Battle().IsBlockedObstacleAt(WorldPointOf(*finger))) return;
    ShowDeployToast(towerDataToSpawn ? std::optional(towerDataToSpawn->type) : std::nullopt);
    CleanupTowerSpawn();
}

bool BrekSpawnWithFinger::CanStandThere(const BrekTowerController& tower) const {
    const GridCell cell = GridCell::Of(tower.GetNode()->Position());
    if (cell.x < 0 || cell.x >= Battle().MaxWidth() || cell.y < 0 || cell.y >= Battle().MaxHeight()) return false;
    if (Battle().CheckDuplicatePosition(cell.x, cell.y) || Battle().IsOutOfDragPosition(tower.GetNode())) return false;
    // A free cell is enough for other kinds; a nest eater must also be on the nest it eats.
    return !IsNestEater(tower.Kind()) || Battle().IsOnTheNestItEats(&tower);
}

void BrekSpawnWithFinger::HandleFingerUpTower(const engine::FingerPtr& finger) {
    const Vec2 point = WorldPointOf(*finger);
    const bool isOnMap = point.x <= kLawnRightEdge;
    // DropTower dereferences the clone without a test, so both of its callers turn back first when
    // there is none.
    if (!transformAfterInit) return GiveUpTower();
    if (isOnMap && !MapGroundItem::At(point)) {
        if (Battle().IsBlockedObstacleAt(point)) ShowDeployToast(GetActiveTowerType());
        return GiveUpTower();
    }
    if (!base::Guarded("BrekSpawnWithFinger/HandleFingerUpTower", [&] {
            DropTower(*finger, "BrekSpawnWithFinger/HandleFingerUpTower/AfterAccept",
                      "BrekSpawnWithFinger/CleanupPlacementUiAfterAcceptedDeploy");
        })) {
        GiveUpTower();
    }
}

void BrekSpawnWithFinger::DropFromCell(const engine::FingerPtr& finger, MapGroundItem& cell) {
    // The input is freed before the early return, so a release with nothing carried frees it too.
    // The cell forgets its reference only if it is to this clone, but stops listening in either
    // case.
    FreeInput();
    if (cell.spawnTransform == transformAfterInit) cell.spawnTransform = nullptr;
    OnUpdateSpawnedTransform.Unsubscribe(&cell);
    if (!transformAfterInit) return;
    try {
        DropTower(*finger, "MapGroundItem/OnFingerUp/AfterAccept",
                  "MapGroundItem/CleanupPlacementUiAfterAcceptedDeploy");
    } catch (const std::exception& error) {
        ForceCancelTowerSpawn("MapGroundItem/OnFingerUp", error);
    }
}

// Throws when the clone has no controller or data, and both callers catch it. What fails before
// transformAfterInit is emptied can still be taken back by them; what fails later is caught here,
// because the tower is already the battle's.
void BrekSpawnWithFinger::DropTower(const engine::Finger& finger, std::string_view afterAcceptContext,
                                    std::string_view cleanupContext) {
    auto* tower = transformAfterInit->Get<BrekTowerController>();
    if (!tower || !tower->Data()) throw std::logic_error("Spawned tower controller or tower data is null.");
    Node* body = tower->GetNode();
    // The carry point chooses the cell, while the finger's own point is held against the lawn's
    // edge below. CanStandThere reads the node's position, so the snap has to come before it.
    body->SetPosition(GridCell::Of(CarryPointOf(finger)).Center());

    if (WorldPointOf(finger).x > kLawnRightEdge || !CanStandThere(*tower)) {
        ShowDeployToast(tower->Kind());
        // Skipped while a tutorial keeps the tower in hand; GiveUpTower then takes the clone away
        // and leaves the pick.
        if (!KeepsTowerInHand(tower->Kind())) DestroyAndCheckLogicTutorial();
        return GiveUpTower();
    }

    BrekAudioManager::Instance()->PlaySfx(AudioName::AddTower);
    TopBar().StartCoolDownForCurrentTower();
    Battle().UpdateSpawnObjectToMapItem(body);
    Battle().AddTower(body);
    transformAfterInit = nullptr;  // it is the garden's now, whatever fails from here on
    base::Guarded(afterAcceptContext, [tower] { WelcomeTower(*tower); });
    base::Guarded(cleanupContext, [this] { CleanupPlacementUiAfterAcceptedDeploy(); });
}

void BrekSpawnWithFinger::CleanupPlacementUiAfterAcceptedDeploy() {
    spawnTemplate.clear();
    towerDataToSpawn = nullptr;
    FreeInput();
    // PressCell turns away a press while the tower is unsettled, so without this the next tower
    // could not be put on a cell.
    Hold().Settle(HeldItem::Tower);
    TopBar().OnDeSelectTower();
    Battle().TurnOffAllMapHighLight();
}

// ---- Putting back ----

void BrekSpawnWithFinger::GiveUpTower() {
    // Read before the cleanup, because the kind comes from the very pick that is being put back,
    // and the notice after it still needs it. A tower kept in hand does not count as missed.
    const auto kind = GetActiveTowerType();
    if (KeepsTowerInHand(kind)) return KeepTowerInHand();
    CleanupTowerSpawn();
    NotifyL11PhoridMissed(kind);
}

// Ends the carrying but not the pick: nothing here empties spawnTemplate or towerDataToSpawn,
// which the next press on a cell needs. The highlight comes on again to show where it can go.
void BrekSpawnWithFinger::KeepTowerInHand() {
    DespawnActiveSpawn();
    ResetDrag();
    OnUpdateSpawnedTransform.Clear();
    FreeInput();
    Hold().Settle(HeldItem::Tower);
    Battle().TurnOnMapHighlight();
}

// ---- What the tutorials ask and hear ----

std::optional<TowerKind> BrekSpawnWithFinger::GetActiveTowerType() const {
    // The loaded data comes first, then the clone, then the bar's selection, so a kind is found
    // even when the data or the clone is gone. The result is empty if the bar has none either.
    if (towerDataToSpawn) return towerDataToSpawn->type;
    if (auto* tower = transformAfterInit ? transformAfterInit->Get<BrekTowerController>() : nullptr)
        return tower->Kind();
    return TopBar().GetSelectedTowerType();
}

bool BrekSpawnWithFinger::KeepsTowerInHand(std::optional<TowerKind> kind) {
    const TutorialV2Manager* tutorials = TutorialV2Manager::Instance();
    // Without a tutorial manager the answer is no, and a refused tower is put back.
    return tutorials && tutorials->ShouldKeepTowerInHandOnRefusedDrop(kind);
}

void BrekSpawnWithFinger::NotifyL11PhoridMissed(std::optional<TowerKind> kind) {
    // An empty kind equals no tower kind, so nothing is published for it.
    if (kind == TowerKind::PhoridFly) TutorialEventBus::Publish(TutorialEventType::PhoridMissed);
}

}  // namespace game
