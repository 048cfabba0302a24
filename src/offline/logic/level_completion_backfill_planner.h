// A save may stand at a level whose predecessors have no completion row, and so were never paid on this device.
// This lists those levels and sums what they owe; the repair at start-up does the writing.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/named_enum.h"

namespace game {

NAMED_ENUM(LevelCompletionBackfillCode, OK, NOTHING_TO_DO, NO_PROVIDER, CURRENT_LEVEL_OUT_OF_RANGE);

struct LevelCompletionBackfillEntry {
    int LevelId = 0;
    std::string FullMissionsPassedCsv;
    std::vector<int> MissionIds;  // ascending
};

struct LevelCompletionBackfillPlan {
    LevelCompletionBackfillCode Code = LevelCompletionBackfillCode::OK;
    std::vector<LevelCompletionBackfillEntry> Entries;  // by level

    static LevelCompletionBackfillPlan Empty(LevelCompletionBackfillCode code) { return {code, {}}; }
    bool IsOk() const { return Code == LevelCompletionBackfillCode::OK; }
    std::string ToString() const;
};

struct LevelCompletionMissionReward {
    int MissionId = 0;
    int Flower = 0;
    int Nectar = 0;
    int Genes = 0;
    int Energy = 0;
    int Amber = 0;
};

struct LevelCompletionRewardTotals {
    int Flower = 0;
    int Nectar = 0;
    int Genes = 0;
    int Energy = 0;
    int Amber = 0;

    static LevelCompletionRewardTotals Zero() { return {}; }
    bool IsEmpty() const { return Flower < 1 && Nectar < 1 && Genes < 1 && Energy < 1 && Amber < 1; }
    LevelCompletionRewardTotals Plus(const LevelCompletionRewardTotals& other) const;  // what is negative adds nothing
    std::string ToString() const;
    bool operator==(const LevelCompletionRewardTotals&) const = default;
};

namespace LevelCompletionBackfillPlanner {

inline constexpr int MaxSupportedCurrentLevel = 10000;

// `existingRows` is by level id.
LevelCompletionBackfillPlan Plan(int currentLevel, const std::map<int, std::string>& existingRows,
                                 const std::function<std::vector<int>(int levelId)>& missionIdsForLevel);
std::string JoinCsv(const std::vector<int>& ids);  // ascending, each once
// Each mission counts once, by its first record.
LevelCompletionRewardTotals SumRewards(const std::vector<int>& missionIds,
                                       const std::vector<LevelCompletionMissionReward>& levelRewards);

}  // namespace LevelCompletionBackfillPlanner

}  // namespace game
