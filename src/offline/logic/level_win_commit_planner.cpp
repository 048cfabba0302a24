/*
 * Works out the rewards, the new level and the paid one-time missions of a win in a single pass
 * over the level's reward rows. The claimed ids come in by value and serve as the working set, so
 * the caller's own set stays as it was.
 */
#include "offline/logic/level_win_commit_planner.h"

#include <algorithm>

#include "store/logic/int_csv.h"

namespace game {

LevelWinCommitPlan LevelWinCommitPlanner::Plan(int levelId, const std::vector<int>& passedMissionIds,
                                               const std::vector<MissionRewardRow>& rowsForLevel,
                                               std::set<int> alreadyClaimedIds, int currentLevel) {
    // Winning level 7 while at 7 moves to 8; replaying level 3 leaves 7.
    LevelWinCommitPlan plan = {.LevelId = levelId,
                               .PreviousCurrentLevel = currentLevel,
                               .NewCurrentLevel = levelId == currentLevel ? levelId + 1 : currentLevel,
                               .IsValid = !rowsForLevel.empty()};
    for (const MissionRewardRow& row : rowsForLevel) {
        if (std::ranges::count(passedMissionIds, row.MissionId) == 0) continue;
        if (row.IsOneTimeReward) {
            // Insertion fails for an id claimed earlier or repeated in the rows, which then pays
            // nothing.
            if (!alreadyClaimedIds.insert(row.MissionId).second) continue;
            plan.NewOneTimeIds.push_back(row.MissionId);
        }
        plan.SumFlower += row.RewardFlower;
        plan.SumNectar += row.RewardNectar;
        plan.SumGenes += row.RewardGenes;
        plan.SumEnergy += row.RewardEnergy;
        plan.SumAmber += row.RewardAmber;
    }
    plan.MissionsPassedCsv = JoinIntCsv(alreadyClaimedIds);
    return plan;
}

}  // namespace game
