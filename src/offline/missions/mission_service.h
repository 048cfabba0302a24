// The daily missions and achievements of the offline game. Other services report what the player did; a mission goes
// from ACTION to COMPLETED at its target, and to COLLECTED when its reward is claimed. A daily mission has a row only
// on the days on which it is offered; an achievement gets its row when it first advances.
// Online, or while the store is closed, nothing here changes anything.
//
// What the player did is counted inside the transaction that saves it, whose token the counter asks for: a kill can
// then keep both or neither, never the action without its missions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/player/mission_data.h"
#include "offline/logic/mission_catalog.h"

namespace game {

class SaveTransaction;

using MissionEnumType = MissionType;

NAMED_ENUM(MissionClaimReason, OK, GATE_OFF, SNAPSHOT_STORE_CLOSED, EMPTY_BATCH, MISSION_NOT_FOUND,
           MISSION_NOT_COMPLETED, MISSION_TYPE_MISMATCH);

struct MissionListEntry {
    int MissionId = 0;
    int Group = 0;
    int OrderInGroup = 0;
    std::string Title;
    std::string ActionCode;
    int Quantity = 0;  // the target
    int Count = 0;     // the progress
    std::string Status;
    std::string ActionTodo;
    int RewardFlower = 0;
    int RewardNectar = 0;
    int RewardGenes = 0;
    int RewardAmber = 0;
    int RewardEnergy = 0;
    std::string RewardTowerCode;

    std::string ToString() const;
};

struct MissionClaimResult {
    bool IsOk = false;
    MissionClaimReason Reason = MissionClaimReason::OK;
    std::vector<int> ClaimedMissionIds;  // ascending
    int TotalFlower = 0;
    int TotalNectar = 0;
    int TotalGenes = 0;
    int TotalAmber = 0;
    int TotalEnergy = 0;
    std::vector<std::string> GrantedTowers;
};

namespace MissionService {

// ---- Progress (mission_progress.cpp) ----

// Each throws std::logic_error, and counts nothing, when the action's transaction has ended.
void IncrementCounter(const SaveTransaction& action, std::string_view actionCode, int amount);
// The same, for amounts that are sums.
void IncrementCounterByDelta(const SaveTransaction& action, std::string_view actionCode, int delta);
// For an action that stands even when its missions cannot be written: the failure is logged in the caller's name, and
// the action's transaction goes on without them.
void SafeIncrement(const SaveTransaction& action, std::string_view caller, std::string_view actionCode, int amount);
void UnblockByLevel(const SaveTransaction& action, int newCurrentLevel);
// "Finish All Missions" follows the other daily missions. With `keepCompleted`, a new one does not undo it.
void RecomputeFinishAll(bool keepCompleted);

// ---- The day's turn, at midnight UTC (daily_mission_cycle.cpp) ----

bool IsDayChangePending();
// On a new day, decides its rewards and starts its missions afresh. True when it did.
bool RefreshDailyTaskOnMainMenu();
bool EnsureDailyTaskRowsExist();  // true when it wrote any
void ApplyDailyVisibilityAtCheckin();
// Whether a daily mission of this code is offered every day, whatever the player has unlocked.
bool IsAlwaysOffered(std::string_view actionCode);

// ---- Claims and lists (mission_claims.cpp) ----

// Pays all of them or none. Energy may pass its cap.
MissionClaimResult ClaimReward(std::vector<int> missionIds, MissionEnumType kind);
std::vector<MissionListEntry> GetActive(MissionEnumType kind);
CheckClaimableMission CheckClaimable();
bool HasAnyClaimedMission();

}  // namespace MissionService

}  // namespace game
