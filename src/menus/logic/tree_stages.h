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

// The films that the story has reached: one more for each 25 levels, counted from the level alone, and at the last
// level the ending once it is won. Unlike the tree, a player past the last level has won it whatever the map says.
constexpr int FilmsReached(int level, bool isLastLevelWon) {
    if (level == kLastLevel) return isLastLevelWon ? kInBloom : kInBloom - 1;
    return (std::max(level, 1) - 1) / kLevelsPerStage;
}

// The stage that the tree grows into after a boss. Before the first boss that is the first.
constexpr int AfterGrowth(int level) {
    return std::clamp(level / kLevelsPerStage, 1, kInBloom);
}
constexpr int BeforeGrowth(int level) {
    return AfterGrowth(level) - 1;
}

}  // namespace game::TreeStages
