// A save can stand at a level whose predecessors were never recorded as won on this device, and so never paid. At
// each sign-in this records them with all their missions and pays them, once.
#pragma once

#include "offline/logic/level_completion_backfill_planner.h"

namespace game {

NAMED_ENUM(LevelCompletionRepairCode, OK, NO_WORK, OFFLINE_GATE_DISABLED, STORE_NOT_OPEN, CONFIG_UNAVAILABLE,
           DATA_MANAGER_UNAVAILABLE, COMPENSATION_DISABLED, PROGRESSION_UNUSABLE, WRITE_FAILED);

struct LevelCompletionRepairResult {
    LevelCompletionRepairCode Code = LevelCompletionRepairCode::OK;
    int CurrentLevel = 0;   // of a repair that was tried
    int LevelsPlanned = 0;  // 0 when none was tried
    int LevelsRepaired = 0;
    int LevelsCredited = 0;
    LevelCompletionRewardTotals Credited{};

    static LevelCompletionRepairResult Of(LevelCompletionRepairCode code) { return {code}; }
    static LevelCompletionRepairResult Aborted(LevelCompletionRepairCode code) { return {code}; }
    bool IsOk() const { return Code == LevelCompletionRepairCode::OK; }
    bool WorthABreadcrumb() const { return LevelsPlanned > 0 && (!IsOk() || LevelsCredited > 0); }
    std::string ToString() const;
};

namespace LevelCompletionRepairService {

// One transaction a level. The first that fails leaves the rest for the next sign-in.
LevelCompletionRepairResult RunAtBoot();

}  // namespace LevelCompletionRepairService

}  // namespace game
