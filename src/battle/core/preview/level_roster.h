// The kinds of pest in a level, in the orders in which the preview shows them.
#pragma once

#include <memory>
#include <vector>

namespace game {

struct BrekEnemy;
struct BrekEnemyWaveList;

struct LevelRoster {
    using Kinds = std::vector<std::shared_ptr<BrekEnemy>>;

    static LevelRoster Of(const BrekEnemyWaveList& level);

    Kinds obstacles;    // what stands in the garden from the start
    Kinds all;          // shooters, fighters, tanks, then the obstacles; none on a boss level
    Kinds byFrequency;  // those of the waves, the commonest first
};

}  // namespace game
