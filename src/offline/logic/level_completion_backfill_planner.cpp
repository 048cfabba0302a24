/*
 * Finds the levels below the current one that have no completion row, and adds up mission rewards
 * for a given set of ids. Plan only reads what it is handed: the rows decide which levels to skip,
 * and the callback supplies the mission ids of the rest. Problems come back as a code with no
 * entries.
 */
#include "offline/logic/level_completion_backfill_planner.h"

#include <fmt/format.h>

#include "store/logic/clamped_math.h"
#include "store/logic/int_csv.h"

namespace game {

std::string LevelCompletionBackfillPlan::ToString() const {
    return fmt::format("LevelCompletionBackfillPlan(Code={}, Entries={})", base::EnumName(Code), Entries.size());
}

LevelCompletionRewardTotals LevelCompletionRewardTotals::Plus(const LevelCompletionRewardTotals& other) const {
    return {AddClampedToInt(Flower, other.Flower), AddClampedToInt(Nectar, other.Nectar),
            AddClampedToInt(Genes, other.Genes), AddClampedToInt(Energy, other.Energy),
            AddClampedToInt(Amber, other.Amber)};
}

std::string LevelCompletionRewardTotals::ToString() const {
    return fmt::format("flower={} nectar={} genes={} energy={} amber={}", Flower, Nectar, Genes, Energy, Amber);
}

namespace LevelCompletionBackfillPlanner {

LevelCompletionBackfillPlan Plan(int currentLevel, const std::map<int, std::string>& existingRows,
                                 const std::function<std::vector<int>(int)>& missionIdsForLevel) {
    using enum LevelCompletionBackfillCode;
    if (!missionIdsForLevel) return LevelCompletionBackfillPlan::Empty(NO_PROVIDER);
    // Refuses the whole plan instead of cutting it short, which also bounds the loop below.
    if (currentLevel > MaxSupportedCurrentLevel) return LevelCompletionBackfillPlan::Empty(CURRENT_LEVEL_OUT_OF_RANGE);

    LevelCompletionBackfillPlan plan;
    // The current level itself is left out. At level 1 or lower the loop never runs and the code
    // becomes NOTHING_TO_DO.
    for (int level = 1; level < currentLevel; ++level) {
        // Only the key matters: a row with an empty text still counts as present.
        if (existingRows.contains(level)) continue;
        // The set sorts and drops repeats, so {3, 1, 3, 0} becomes {1, 3}.
        std::set<int> ids;
        for (const int id : missionIdsForLevel(level)) {
            if (id > 0) ids.insert(id);
        }
        if (!ids.empty()) plan.Entries.push_back({level, JoinIntCsv(ids), {ids.begin(), ids.end()}});
    }
    if (plan.Entries.empty()) plan.Code = NOTHING_TO_DO;
    return plan;
}

std::string JoinCsv(const std::vector<int>& ids) {
    return JoinIntCsv(std::set(ids.begin(), ids.end()));
}

LevelCompletionRewardTotals SumRewards(const std::vector<int>& missionIds,
                                       const std::vector<LevelCompletionMissionReward>& levelRewards) {
    std::set<int> unpaid(missionIds.begin(), missionIds.end());
    LevelCompletionRewardTotals totals;
    for (const auto& reward : levelRewards) {
        // Erasing gives 0 both for a mission not asked for and for one already counted, so a
        // second record of the same id adds nothing.
        if (unpaid.erase(reward.MissionId) == 0) continue;
        totals = totals.Plus({reward.Flower, reward.Nectar, reward.Genes, reward.Energy, reward.Amber});
    }
    return totals;
}

}  // namespace LevelCompletionBackfillPlanner

}  // namespace game
