// The towers that stand in the garden, in the order in which they tick. A tick may kill or place towers, so changes
// made during one wait for its end.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/core/map/grid_cell.h"
#include "engine/types.h"

namespace game {

class BrekTowerController;
enum class TowerTypeAnimationEspecial;

using TowerRefs = std::vector<Ref<BrekTowerController>>;

class TowerRegistry {
public:
    void Add(BrekTowerController& tower);
    void Remove(BrekTowerController& tower);  // its cell is free at once, also during a tick

    void TickLogic(float seconds);
    void TickPhysics(float seconds);

    const TowerRefs& All() const { return _towers; }
    bool IsTaken(GridCell cell) const;  // also by a tower that waits for the end of the tick
    TowerRefs Neighbours(BrekTowerController* tower, bool includeSelf) const;
    TowerRefs InColumn(int column) const;
    TowerRefs InRandomLane() const;
    BrekTowerController* PickRandom() const;
    BrekTowerController* PickJustLeftOf(Vec2 position) const;
    BrekTowerController* First() const;
    BrekTowerController* FirstOfKind(TowerTypeAnimationEspecial kind) const;

private:
    void Tick(std::string_view name, float seconds, void (*step)(BrekTowerController&, float));
    void ApplyPendingChanges();
    void RebuildLookup();
    BrekTowerController* At(GridCell cell) const;
    template <class Predicate>
    TowerRefs Where(Predicate matches) const;

    TowerRefs _towers;
    TowerRefs _pendingAdds;
    TowerRefs _pendingRemovals;
    std::map<GridCell, Ref<BrekTowerController>> _lookup;
    bool _isTicking = false;
};

}  // namespace game
