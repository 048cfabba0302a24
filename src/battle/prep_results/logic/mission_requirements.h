// The five missions that a level can have, and how many towers the last two allow the player to lose.
#pragma once

#include "offline/logic/level_win_commit_planner.h"

namespace game {

namespace LevelMission {
inline constexpr int kComplete = 1;  // every win passes these two
inline constexpr int kFirstWin = 2;
inline constexpr int kKeepPredators = 3;
inline constexpr int kKeepTowers = 4;
inline constexpr int kKeepTowersAgainstBoss = 5;
}  // namespace LevelMission

constexpr bool IsLevelBoss(int mapLevel) {
    return mapLevel >= 1 && mapLevel <= 100 && mapLevel % LevelProgressionMath::LevelsPerStage == 0;
}

// Each stage allows five more than the last, and its boss five more again.
constexpr int GetRequirementBasedOnLevel(int mapLevel) {
    return mapLevel > 100 || IsLevelBoss(mapLevel) ? 5 : 5 * LevelProgressionMath::StageFromLevel(mapLevel);
}

constexpr int GetRequirementBasedOnLevelBoss(int mapLevel) {
    return IsLevelBoss(mapLevel) ? 5 * LevelProgressionMath::StageFromLevel(mapLevel) + 5 : 10;
}

}  // namespace game
