/*
 * Settles what becomes of a carried tower when the finger lifts: it is planted on the cell
 * beneath, or refused and given up. A drag out of the bar and a press on a cell come in by
 * different methods, and both meet in DropTower, which snaps the clone to a cell, tests the place
 * and hands the tower to the battle. Until that hand-over transformAfterInit still holds the
 * clone, so a failure can take it back. After it the reference is empty, and the greeting and the
 * tidying of the bar run guarded.
 */
#include "base/log.h"
#include "battle/core/map/map_ground_item.h"
#include "battle/core/pool.h"
#include "battle/core/prefab_name.h"
#include "battle/hud/input/spawn_context.h"
#include "battle/hud/input/spawn_with_finger.h"
#include "battle/towers/tower_controller.h"
#include "core/audio/audio_manager.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"

namespace game {
namespace {

using namespace spawning;

constexpr Vec2 kDeployEffectOffset{0, -0.3f};
constexpr float kDeployEffectScale = 1.25f;
constexpr int kFirstColumnOrder = 10;  // towers further out are drawn behind

void WelcomeTower(BrekTowerController& tower) {
    const Vec2 place = tower.GetNode()->Position();
    tower.Deselected();
    tower.AddPollenFromSkillTreeSupport();
    if (auto* tutorials = TutorialV2Manager::Instance()) tutorials->OnTowerDeployedDuringTutorial(tower.Kind());
    if (IsPollenizer(tower.Kind())) TutorialEventBus::Publish(TutorialEventType::PollenizerDeployed, tower.Kind());
    BrekPool::Instance()->Spawn(PrefabName::TowerSpawnVFX, place + kDeployEffectOffset, 0, kDeployEffectScale);
    tower.SetOrderAnimLayer(kFirstColumnOrder - GridCell::Of(place).x, -1);
}

}  // namespace

// Reads the cell from the node's position, so the clone has to be snapped to its cell first. The
// bounds are tested before the cell is looked up: with a width of 9, columns 0 to 8 pass and 9 is
// refused.
bool BrekSpawnWithFinger::CanStandThere(const BrekTowerController& tower) const {
    const GridCell cell = GridCell::Of(tower.GetNode()->Position());
    if (cell.x < 0 || cell.x >= Battle().MaxWidth() || cell.y < 0 || cell.y >= Battle().MaxHeight()) return false;
    if (Battle().CheckDuplicatePosition(cell.x, cell.y) || Battle().IsOutOfDragPosition(tower.GetNode())) return false;
    return !IsNestEater(tower.Kind()) || Battle().IsOnTheNestItEats(&tower);
}

// The end of a drag out of the bar.
void BrekSpawnWithFinger::HandleFingerUpTower(const engine::FingerPtr& finger) {
    const Vec2 point = WorldPointOf(*finger);
    const bool isOnMap = point.x <= kLawnRightEdge;
    if (!transformAfterInit) return GiveUpTower();
    // A point to the right of the lawn skips this test and goes on to DropTower, which refuses it
    // with a toast.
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
    FreeInput();
    if (cell.spawnTransform == transformAfterInit) cell.spawnTransform = nullptr;
    OnUpdateSpawnedTransform.Unsubscribe(&cell);
    if (!transformAfterInit) return;
    try {
        DropTower(*finger, "MapGroundItem/OnFingerUp/AfterAccept",
                  "MapGroundItem/CleanupPlacementUiAfterAcceptedDeploy");
    } catch (const std::exception& error) {
        // The press route forces a cancel on an exception, where the drag route goes through
        // GiveUpTower and may leave the tower in hand.
        ForceCancelTowerSpawn("MapGroundItem/OnFingerUp", error);
    }
}

void BrekSpawnWithFinger::DropTower(const engine::Finger& finger, std::string_view afterAcceptContext,
                                    std::string_view cleanupContext) {
    auto* tower = transformAfterInit->Get<BrekTowerController>();
    if (!tower || !tower->Data()) throw std::logic_error("Spawned tower controller or tower data is null.");
    Node* body = tower->GetNode();
    body->SetPosition(GridCell::Of(CarryPointOf(finger)).Center());

    if (WorldPointOf(finger).x > kLawnRightEdge || !CanStandThere(*tower)) {
        ShowDeployToast(tower->Kind());
        if (!KeepsTowerInHand(tower->Kind())) DestroyAndCheckLogicTutorial();
        return GiveUpTower();
    }

    BrekAudioManager::Instance()->PlaySfx(AudioName::AddTower);
    TopBar().StartCoolDownForCurrentTower();
    Battle().UpdateSpawnObjectToMapItem(body);
    Battle().AddTower(body);
    transformAfterInit = nullptr;  // it is the garden's now, whatever fails from here on
    // Greeting and tidying are guarded apart, so a greeting that fails does not leave the bar with
    // a tower picked that already stands in the garden.
    base::Guarded(afterAcceptContext, [tower] { WelcomeTower(*tower); });
    base::Guarded(cleanupContext, [this] { CleanupPlacementUiAfterAcceptedDeploy(); });
}

void BrekSpawnWithFinger::CleanupPlacementUiAfterAcceptedDeploy() {
    spawnTemplate.clear();
    towerDataToSpawn = nullptr;
    FreeInput();
    Hold().Settle(HeldItem::Tower);
    TopBar().OnDeSelectTower();
    Battle().TurnOffAllMapHighLight();
}

}  // namespace game
