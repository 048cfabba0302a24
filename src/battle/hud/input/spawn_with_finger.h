// Puts what was picked in the top bar under a finger and carries it along. The bar has three: for towers, power-ups and
// the removal tool. A spawn begins with a drag out of the bar, or with a press on a cell; what becomes of the copy when
// the finger lifts is its kind's handling (item_handling.h).
//
// A release ends in one of three ways: put down; kept in hand, when a tutorial wants another try; or cleaned up.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/units/power_up.h"
#include "core/units/tower_kind.h"
#include "core/util/prevent_multiple_clicks.h"
#include "engine/input/finger.h"
#include "engine/scene/component.h"

namespace game {

class BrekTower;
class BrekTowerController;
class ItemHandling;
class MapGroundItem;

NAMED_ENUM(GamePlayItemType, Tower, PowerUp, DestroyTower);

class BrekSpawnWithFinger : public engine::Component {
public:
    static constexpr float POWERUP_ORPHAN_GRACE = 0.2f;  // real seconds that a power-up outlasts its finger

    FIELDS(itemType, tagInitTrans, isUseCollectedPollen, dragAreaMin, dragAreaMax);

    GamePlayItemType itemType = GamePlayItemType::Tower;
    std::string tagInitTrans;  // of the clones' parent
    bool isUseCollectedPollen = false;
    Vec2 dragAreaMin{};  // world; what is carried well out of it is put back
    Vec2 dragAreaMax{};

    // ---- Loaded by the top bar ----
    std::string spawnTemplate;  // empty while nothing is picked
    std::shared_ptr<BrekTower> towerDataToSpawn;
    std::shared_ptr<BrekPowerUp> powerUpDataToSpawn;
    BrekDestroyTower destroyDataToSpawn;

    Ref<Node> transformAfterInit;  // what it is carrying
    Event<Vec2> OnUpdateSpawnedTransform;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // ---- Taking up ----
    void Spawn(const engine::FingerPtr& finger);
    void WaitAndSpawn(const engine::FingerPtr& finger);  // once the finger is over a cell
    void SpawnPowerUp(const engine::FingerPtr& finger);  // the same, once it has really moved

    // ---- Letting go ----
    const ItemHandling& Handling() const;  // of its kind
    void HandleDeselect();                 // puts back whatever is picked
    // The drop rules, for a tower that a press on that cell took up.
    void DropFromCell(const engine::FingerPtr& finger, MapGroundItem& cell);
    void HandleFingerUpTower(const engine::FingerPtr& finger);  // the end of a drag out of the bar
    void GiveUpTower();
    void KeepTowerInHand();
    void KeepPowerUpInHand();  // frees the finger and the bar's power-ups
    void CancelTowerSpawn() { CleanupTowerSpawn(); }
    void ForceCancelTowerSpawn(std::string_view context, const std::exception& error);
    void DespawnSpawnedObject(Node* clone);
    void DestroyAndCheckLogicTutorial();

    std::optional<TowerKind> GetActiveTowerType() const;
    static bool KeepsTowerInHand(std::optional<TowerKind> kind);
    static bool KeepsPowerUpInHand(std::optional<BrekPowerUp::Type> kind);
    static void NotifyL11PhoridMissed(std::optional<TowerKind> kind);

private:
    struct LivePowerUp {
        Ref<Node> Clone;
        engine::FingerPtr Finger;
        std::optional<double> ReleasedAt;
    };

    // spawn_with_finger.cpp
    engine::Routine SpawnOverCell(engine::FingerPtr finger);
    engine::Routine WaitForMovement(engine::FingerPtr finger);
    Node* MakeClone();
    Node* SpawnTowerClone(Node* parent);
    void UpdateSpawnedTransform();
    bool IsInDragArea(Vec2 point) const;
    void ReapPowerUps();

    // spawn_release.cpp
    void HandleFingerUp(const engine::FingerPtr& finger);
    void DespawnActiveSpawn();
    void ResetDrag();
    void CleanupTowerSpawn();

    // tower_handling.cpp
    void HandleFingerDownForObstacleTap(const engine::FingerPtr& finger);
    // The contexts name where the drop came from, in what its reports say.
    void DropTower(const engine::Finger& finger, std::string_view afterAcceptContext, std::string_view cleanupContext);
    bool CanStandThere(const BrekTowerController& tower) const;
    void CleanupPlacementUiAfterAcceptedDeploy();

    PreventMultipleClicks prevent;
    engine::FingerPtr cacheFinger;  // the one that carries
    engine::Job _spawnWait;
    engine::Job _distanceCheck;
    bool _isDragToSpawn = false;                     // the clone came by a drag out of the bar
    bool _isInside = false;                          // it has been in the drag area
    std::vector<Ref<Node>> _fallbackTowerInstances;  // bodies that are not the pool's
    std::vector<LivePowerUp> _livePowerUps;
};

}  // namespace game
