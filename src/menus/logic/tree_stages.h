// How far the garden's tree has grown: a stage for each boss beaten, from the sapling (0) to the tree in bloom (4).
#pragma once

#include <algorithm>

namespace game::TreeStages {

inline constexpr int kLevelsPerStage = 25;
inline constexpr int kLastLevel = 100;
inline constexpr int kInBloom = 4;

// A player who has won the last level is at level 101.
constexpr int AtRest(int level, bool isGameFinished) {
    if (level >= kLastLevel && isGameFinished) return kInBloom;
    return (std::clamp(level, 1, kLastLevel) - 1) / kLevelsPerStage;
}

// The stage that the tree grows into after a boss. Before the first boss that is the first.
constexpr int AfterGrowth(int level) {
    return std::clamp(level / kLevelsPerStage, 1, kInBloom);
}
constexpr int BeforeGrowth(int level) {
    return AfterGrowth(level) - 1;
}

}  // namespace game::TreeStages
