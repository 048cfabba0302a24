/*
 * Counts the ticks a living tower stays hidden, and holds the drawing order to return to after a
 * bump. Watchdogs share one repair total through base::Global; the other state belongs to each
 * object.
 */
#include "core/units/logic/tower_lifecycle.h"

#include <utility>

#include "base/global.h"

namespace game {
namespace {

struct Repairs {
    int total = 0;
};

}  // namespace

bool DeployedVisibilityWatchdog::Observe(bool registeredAndAlive, bool rendererEnabled) {
    _hiddenTicks = registeredAndAlive && !rendererEnabled ? _hiddenTicks + 1 : 0;
    // Equality makes it fire once a spell: hidden ticks 1, 2, 3 give false, true, false.
    if (_hiddenTicks != HiddenTicksBeforeRepair) return false;
    ++_repairCount;
    ++base::Global<Repairs>().total;
    return true;
}

int DeployedVisibilityWatchdog::TotalRepairsThisSession() {
    return base::Global<Repairs>().total;
}

void DeployedVisibilityWatchdog::ResetSessionCounters() {
    base::Global<Repairs>().total = 0;
}

int TowerSortingOrderState::ApplyUltimateBump(int baseOrder) {
    // A repeated bump keeps the first base, so 5 gives 1005 both times and bumps do not pile up.
    if (!IsBumped()) _baseOrder = baseOrder;
    return *_baseOrder + UltimateSortingOrderBump;
}

void TowerSortingOrderState::RebaseWhileBumped(int newBaseOrder) {
    if (IsBumped()) _baseOrder = newBaseOrder;
}

std::optional<int> TowerSortingOrderState::TryRestore() {
    return std::exchange(_baseOrder, std::nullopt);
}

}  // namespace game
