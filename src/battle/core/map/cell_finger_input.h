// The second way to put something down: pick it in the top bar, then press a cell. The press hands the picked item to
// the finger, and the cell that was pressed sees to its release, wherever the finger is by then.
#pragma once

#include "engine/input/finger.h"
#include "engine/scene/component.h"

namespace game {

class BrekGamePlayManager;
class BrekSpawnWithFinger;
class FingerHold;
class GamePlayTopView;
class MapGroundItem;

class CellFingerInput : public engine::Component {
public:
    // Once the top bar stands, so that its spawners hear of a lifted finger first.
    void SetUp();

private:
    void OnFingerDown(const engine::FingerPtr& finger);
    void OnFingerUp(const engine::FingerPtr& finger);
    void PressWithTower(MapGroundItem& cell);
    void PressWithPowerUp();
    void ReleasePowerUp();
    void ReleaseRemovalTool();
    void ClearTemplates();
    FingerHold& Hold() const;

    Ref<BrekGamePlayManager> _battle;
    Ref<GamePlayTopView> _topBar;
    Ref<BrekSpawnWithFinger> _towers;
    Ref<BrekSpawnWithFinger> _powerUps;
    Ref<BrekSpawnWithFinger> _removal;
    Ref<MapGroundItem> _pressedCell;
    engine::FingerPtr _finger;
};

}  // namespace game
