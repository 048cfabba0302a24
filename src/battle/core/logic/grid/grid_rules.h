// The geometry of the battle's grid. A cell's centre is at whole coordinates: x along the lane, y the lane.
// Halves round away from zero here.
#pragma once

#include <span>
#include <vector>

#include "base/math.h"
#include "battle/core/map/grid_cell.h"

namespace game {

struct BrekLaneGeometry {
    static constexpr float LaneHalfHeight = 0.5f;

    static int RoundToNearestInt(float value) { return base::RoundHalfAway(value); }
    static float SnapToCell(float value) { return RoundToNearestInt(value); }
    static bool IsSameLane(float towerY, float otherY) {
        return RoundToNearestInt(towerY) == RoundToNearestInt(otherY);
    }
};

// A tower cannot hurt what has got behind it, nor what has not yet come onto the map.
struct BrekTowerRangeGate {
    static constexpr float DefaultBehindTolerance = 0.25f;

    static bool PassesMapEdgeGate(float towerX, float enemyX, float maxRangeMapToAttack,
                                  float behindTolerance = DefaultBehindTolerance) {
        return enemyX >= towerX - behindTolerance && enemyX <= maxRangeMapToAttack;
    }
};

struct BrekTowerTargetPolicy {
    struct Candidate {
        float X = 0;
        float Y = 0;
        bool IsDead = false;
        bool IsAntHive = false;  // any nest
        bool IsBoss = false;
        float HpPercent = 1;  // from 0 to 1
    };

    // The nearest in the tower's lane, or the weakest; -1 for none. A boss counts in every lane.
    static int PickIndex(std::span<const Candidate> candidates, float towerX, float towerY, bool preferLowestHp,
                         float behindTolerance = BrekTowerRangeGate::DefaultBehindTolerance);
};

// How long an ultimate may last before it counts as stuck.
struct BrekUltimateWatchdog {
    static constexpr float DefaultMarginSeconds = 3;
    static constexpr float DoubleCastClipMultiplier = 3;

    static float ResolveTimeoutSeconds(float ultimateAnimDuration, float ultimateTime,
                                       float addDurationWhenUsingPowerUpMedicine, bool isUsePowerUpDoubleTimes,
                                       float margin = DefaultMarginSeconds);
};

// Whether a dragged power-up is over the map.
struct PowerUpGridGeometry {
    static constexpr float CellHalfExtent = 0.5f;

    static int RoundToNearestInt(float value) { return BrekLaneGeometry::RoundToNearestInt(value); }
    static bool IsOnGrid(float x, float y, std::span<const GridCell> cells);
    static bool IsWithinMargin(float x, float y, std::span<const GridCell> cells, float margin);
};

struct BlockedTileSet {
    static void Add(std::vector<GridCell>& cells, int x, int y) { cells.push_back({x, y}); }
    static int RemoveAllAt(std::vector<GridCell>& cells, int x, int y) { return std::erase(cells, GridCell{x, y}); }
    static bool ContainsAt(std::span<const GridCell> cells, int x, int y);
};

}  // namespace game
