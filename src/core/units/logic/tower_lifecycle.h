// Two small things that every deployed tower keeps track of.
#pragma once

#include <optional>

namespace game {

// Notices a living tower that has stayed invisible.
class DeployedVisibilityWatchdog {
public:
    static constexpr int HiddenTicksBeforeRepair = 2;

    // True, once for each spell of being hidden, when the tower must be shown again.
    bool Observe(bool registeredAndAlive, bool rendererEnabled);
    void Reset() { _hiddenTicks = 0; }

    int HiddenTicks() const { return _hiddenTicks; }
    int RepairCount() const { return _repairCount; }
    static int TotalRepairsThisSession();
    static void ResetSessionCounters();

private:
    int _hiddenTicks = 0;
    int _repairCount = 0;
};

// Remembers a tower's drawing order while its ultimate lifts it over its neighbours.
class TowerSortingOrderState {
public:
    static constexpr int UltimateSortingOrderBump = 1000;

    int ApplyUltimateBump(int baseOrder);
    void RebaseWhileBumped(int newBaseOrder);
    std::optional<int> TryRestore();  // the order to go back to
    void Reset() { _baseOrder.reset(); }
    bool IsBumped() const { return _baseOrder.has_value(); }

private:
    std::optional<int> _baseOrder;
};

}  // namespace game
