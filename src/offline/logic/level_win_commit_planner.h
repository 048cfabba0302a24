// What a won level is worth, worked out before anything is written, so that the whole win can be saved in one
// transaction.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace game {

// The reward of one mission of one level.
struct MissionRewardRow {
    int MissionId = 0;
    bool IsOneTimeReward = false;  // else it pays at every win that passes it
    int RewardNectar = 0;
    int RewardGenes = 0;
    int RewardFlower = 0;
    int RewardEnergy = 0;
    int RewardAmber = 0;
};

struct LevelWinCommitPlan {
    int LevelId = 0;
    int PreviousCurrentLevel = 0;
    int NewCurrentLevel = 0;
    int SumFlower = 0;
    int SumNectar = 0;
    int SumGenes = 0;
    int SumEnergy = 0;
    int SumAmber = 0;
    std::vector<int> NewOneTimeIds;  // paid by this win
    std::string MissionsPassedCsv;   // every one-time mission of the level paid so far
    bool IsValid = false;            // the level has rewards configured

    bool AdvancesCurrentLevel() const { return PreviousCurrentLevel != NewCurrentLevel; }
    bool HasAnyReward() const {
        return SumFlower > 0 || SumNectar > 0 || SumGenes > 0 || SumEnergy > 0 || SumAmber > 0;
    }
};

namespace LevelWinCommitPlanner {

LevelWinCommitPlan Plan(int levelId, const std::vector<int>& passedMissionIds,
                        const std::vector<MissionRewardRow>& rowsForLevel, std::set<int> alreadyClaimedIds,
                        int currentLevel);

}  // namespace LevelWinCommitPlanner

namespace LevelProgressionMath {

inline constexpr int LevelsPerStage = 25;

constexpr int StageFromLevel(int level) {
    return level < 2 ? 1 : (level - 1) / LevelsPerStage + 1;
}

}  // namespace LevelProgressionMath

}  // namespace game
