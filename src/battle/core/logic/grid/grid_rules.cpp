/*
 * Answers small geometric and timing questions for the battle from the arguments alone, keeping no
 * state between calls. A target is chosen in one pass that drops unfit candidates and ranks the
 * rest. The grid tests work on a list of cells that the caller passes in.
 */
#include "battle/core/logic/grid/grid_rules.h"

#include <algorithm>
#include <cmath>

namespace game {

int BrekTowerTargetPolicy::PickIndex(std::span<const Candidate> candidates, float towerX, float towerY,
                                     bool preferLowestHp, float behindTolerance) {
    const auto rank = [=](const Candidate& candidate) {
        // Pairs compare by their first part, then by distance. With preferLowestHp off, the first
        // part is 0 for all, so distance alone decides. A full tie keeps the earlier candidate.
        return std::pair(preferLowestHp ? candidate.HpPercent : 0, std::abs(candidate.X - towerX));
    };
    int best = -1;
    for (int i = 0; i < std::ssize(candidates); ++i) {
        const Candidate& candidate = candidates[i];
        // With the tower at x 3 and a tolerance of 0.25, a candidate at 2.75 still counts and one
        // at 2.7 does not.
        if (candidate.IsDead || candidate.IsAntHive || candidate.X < towerX - behindTolerance) continue;
        if (!candidate.IsBoss && !BrekLaneGeometry::IsSameLane(towerY, candidate.Y)) continue;
        if (best < 0 || rank(candidate) < rank(candidates[best])) best = i;
    }
    return best;
}

float BrekUltimateWatchdog::ResolveTimeoutSeconds(float ultimateAnimDuration, float ultimateTime,
                                                  float addDurationWhenUsingPowerUpMedicine,
                                                  bool isUsePowerUpDoubleTimes, float margin) {
    // A 2 second clip cast twice counts as 6. Against 4 + 1 seconds of effect the clip wins, and a
    // margin of 3 gives 9.
    const float clipSeconds = ultimateAnimDuration * (isUsePowerUpDoubleTimes ? DoubleCastClipMultiplier : 1);
    return std::max(clipSeconds, ultimateTime + addDurationWhenUsingPowerUpMedicine) + margin;
}

bool PowerUpGridGeometry::IsOnGrid(float x, float y, std::span<const GridCell> cells) {
    return BlockedTileSet::ContainsAt(cells, RoundToNearestInt(x), RoundToNearestInt(y));
}

bool PowerUpGridGeometry::IsWithinMargin(float x, float y, std::span<const GridCell> cells, float margin) {
    // A negative margin counts as 0, so the reach never falls below the cell's own half.
    const float reach = std::max(margin, 0.0f) + CellHalfExtent;
    return std::ranges::any_of(
        cells, [=](GridCell cell) { return std::abs(x - cell.x) <= reach && std::abs(y - cell.y) <= reach; });
}

bool BlockedTileSet::ContainsAt(std::span<const GridCell> cells, int x, int y) {
    return std::ranges::find(cells, GridCell{x, y}) != cells.end();
}

}  // namespace game
