// What each kind of the top bar's items does once it is on the finger: a tower is planted on the cell beneath it, a
// power-up is used where it is let go, and the removal tool takes up the tower beneath it. The spawner carries all
// three alike; when the finger lifts, when what it carries is taken back or strays off the garden, and when a cell is
// pressed and released, it hands over to its kind's handling, one for each kind.
#pragma once

#include <array>

#include "engine/input/finger.h"

namespace game {

class BrekSpawnWithFinger;
class MapGroundItem;

// A press on a cell of the garden, from the finger coming down to its lifting.
struct CellPress {
    MapGroundItem& cell;
    engine::FingerPtr finger;
    std::array<BrekSpawnWithFinger*, 3> spawners;  // every kind's, in the bar's order, any of them perhaps missing

    void ClearTemplates() const;  // a release leaves no spawner loaded
};

class ItemHandling {
public:
    virtual ~ItemHandling() = default;

    // The finger that carried it has lifted over the garden; `wasDrag` when it came by a drag out of the bar.
    virtual void LetGo(BrekSpawnWithFinger& spawner, const engine::FingerPtr& finger, bool wasDrag) const = 0;
    // Taken back to the bar, or carried off the garden: back on the bar, unless a tutorial wants it kept in hand.
    virtual void PutBack(BrekSpawnWithFinger& spawner) const = 0;
    // Every kind hears of every press on a cell and of its release, in the bar's order, and acts on its own.
    virtual void PressCell(BrekSpawnWithFinger& spawner, const CellPress& press) const = 0;
    virtual void ReleaseCell(BrekSpawnWithFinger& spawner, const CellPress& press) const = 0;
};

const ItemHandling& TowerHandling();
const ItemHandling& PowerUpHandling();
const ItemHandling& RemovalHandling();

}  // namespace game
