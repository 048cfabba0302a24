/*
 * Keeps an ordered list of cells, decides whether a drop consumes a nest, and cleans the seconds
 * used for its delay.
 */
#include "battle/core/logic/grid/obstacle_cells.h"

#include <algorithm>
#include <cmath>

namespace game {

std::optional<GridCell> ObstacleCellRegistry::RemoveAt(int index) {
    if (index < 0 || index >= Count()) return std::nullopt;
    const GridCell cell = _cells[index];
    // Later cells move down by one, so indices held after this one must be lowered too.
    _cells.erase(_cells.begin() + index);
    return cell;
}

ObstacleConsumeAction ObstacleConsumeResolver::Resolve(std::span<const ObstacleConsumeCandidate> candidates) {
    return std::ranges::any_of(candidates, &ObstacleConsumeCandidate::IsTargetHive)
               ? ObstacleConsumeAction::ConsumeTargetHive
               : ObstacleConsumeAction::NoValidTarget;
}

float ObstacleConsumeTiming::Sanitize(float seconds) {
    // NaN, infinity and negative numbers all become 0, which means no delay.
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

}  // namespace game
