// The second way to put something down: pick it in the top bar, then press a cell. The press hands the picked item to
// the finger, and the cell that was pressed sees to its release, wherever the finger is by then. Each kind of item
// does its own part of both (battle/hud/input/item_handling.h).
#pragma once

#include <array>

#include "engine/input/finger.h"
#include "engine/scene/component.h"

namespace game {

class BrekSpawnWithFinger;
class GamePlayTopView;
class MapGroundItem;
struct CellPress;

class CellFingerInput : public engine::Component {
public:
    // Once the top bar stands, so that its spawners hear of a lifted finger first.
    void SetUp();

private:
    void OnFingerDown(const engine::FingerPtr& finger);
    void OnFingerUp(const engine::FingerPtr& finger);
    CellPress Press(const engine::FingerPtr& finger) const;

    Ref<GamePlayTopView> _topBar;
    std::array<Ref<BrekSpawnWithFinger>, 3> _spawners;  // the tower's, the power-up's and the removal tool's
    Ref<MapGroundItem> _pressedCell;
    engine::FingerPtr _finger;
};

}  // namespace game
