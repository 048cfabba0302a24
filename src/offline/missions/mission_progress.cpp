// Advancing missions by what the player did.
#include "offline/action_trackers.h"
#include "offline/authority.h"
#include "offline/logic/mission_level_gate.h"
#include "offline/missions/mission_rows.h"
#include "offline/missions/mission_service.h"
#include "store/logic/clamped_math.h"
#include "store/logic/tolerate.h"

namespace game::MissionService {
namespace {

using MissionCatalog::ActionCode::FINSH_ALL_DAILY_MISSION;

// The won levels that UnblockByLevel counts: every fifth one up to 95, and then 99 rather than
// 100.
constexpr int ReachesLevelWhitelist[] = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 99};

// What an action code can advance now. createsDailyRow tells that at least one of the daily
// missions has no row yet and will get it with this advance.
struct Advanceable {
    MissionCatalog::Rows missions;
    bool createsDailyRow = false;
};

// Picks the missions by two rules: achievements are gated by the player's level, while a daily
// mission needs a row already or a code that is offered every day.
Advanceable FindAdvanceable(std::string_view actionCode) {
    const bool achievementsOpen = MissionLevelGate::IsUnblocked(actionCode, SnapshotStore::ReadCurrentLevel());
    // "Finish All Missions" is offered every day too, but counting must not create its row; that
    // is left to the code that sets up the day's list.
    const bool mayCreateRow = IsAlwaysOffered(actionCode) && actionCode != FINSH_ALL_DAILY_MISSION;
    Advanceable found;
    for (const MissionCatalog::Row* mission : MissionCatalog::GetByActionCode(actionCode)) {
        if (mission->MissionType != MissionCatalog::KindDaily) {
            if (achievementsOpen) found.missions.push_back(mission);
        } else if (const bool hasRow = MissionRows::Find(*mission).has_value(); hasRow || mayCreateRow) {
            found.missions.push_back(mission);
            found.createsDailyRow |= !hasRow;
        }
    }
    return found;
}

// True when this completed the mission.
bool SetProgress(UserMissionLocal& row, int progress, bool isAtTarget) {
    // Read before Status is overwritten, so advancing a mission that is already Completed returns
    // false and its completion is not announced twice.
    const bool wasCompleted = row.Status == MissionRowStatus::Completed;
    row.Progress = std::to_string(progress);
    row.Status = isAtTarget ? MissionRowStatus::Completed : MissionRowStatus::Action;
    return isAtTarget && !wasCompleted;
}

// Advances the rows in one batch and only collects the daily missions completed by it; the tracker
// hears of them once the batch is through.
void AdvanceRows(const MissionCatalog::Rows& missions, int amount) {
    std::vector<int> completedDailyIds;
    // Within the action that counts.
    SnapshotStore::WriteBatchInTx(WriteKind::PlayersAction, [&](const SaveTransaction& counting) {
        for (const MissionCatalog::Row* mission : missions) {
            SnapshotStore::MutateMissionInTx(
                counting, mission->MissionId, mission->MissionType, [&](UserMissionLocal& row) {
                    // A claimed mission keeps its progress and status, or it could become
                    // Completed again and be paid twice.
                    if (row.Status == MissionRowStatus::Collected) return;
                    // Progress stops at the target: 8 of 10 advanced by 5 gives min(13, 10) = 10.
                    // That is why the test for equality below is enough to see completion.
                    const int progress =
                        std::min(AddClampedToInt(MissionRows::ProgressOf(row), amount), mission->Quantity);
                    const bool completed = SetProgress(row, progress, progress == mission->Quantity);
                    if (completed && row.Kind == MissionCatalog::KindDaily) completedDailyIds.push_back(row.MissionId);
                });
        }
    });
    for (const int id : completedDailyIds)
        DailyMissionActionTracker::Emit(id, DailyMissionActionPayloadBuilder::ActionComplete);
}

// The common path of both counters; operation and amountName serve only the warnings. Bad input is
// logged and ignored, but an action whose transaction has ended throws, even when the code or
// amount is bad too.
void Advance(const SaveTransaction& action, std::string_view operation, std::string_view amountName,
             std::string_view actionCode, int amount) {
    action.RequireOpen();
    if (actionCode.empty())
        return base::LogWarning("[MissionService] {} called with empty actionCode — ignored", operation);
    if (amount < 1) {
        return base::LogWarning("[MissionService] {} '{}' {}={} ignored (must be > 0)", operation, actionCode,
                                amountName, amount);
    }
    if (!OfflineAuthority::IsActive()) return;
    const Advanceable advanceable = FindAdvanceable(actionCode);
    // A known code with nothing to advance ends here without an event. An unknown code goes on, so
    // its event is still offered although no row changes for it.
    if (advanceable.missions.empty() && MissionCatalog::IsKnownActionCode(actionCode)) return;

    OfflineAuthority::OfferEvent("MISSION_PROGRESS", {{"actionCode", actionCode}, {"amount", amount}});
    // The rows and "Finish All Missions" are written in one transaction, so the sum cannot be
    // saved without the progress it was taken from.
    SnapshotStore::RunInTransaction(WriteKind::PlayersAction, [&] {
        if (!advanceable.missions.empty()) AdvanceRows(advanceable.missions, amount);
        // Must follow AdvanceRows, because it counts the statuses just written. When a daily row
        // was created, a "Finish All Missions" that is already Completed stays so, even if the new
        // mission is still open.
        if (actionCode != FINSH_ALL_DAILY_MISSION) RecomputeFinishAll(advanceable.createsDailyRow);
    });
}

}  // namespace

void IncrementCounter(const SaveTransaction& action, std::string_view actionCode, int amount) {
    Advance(action, "IncrementCounter", "amount", actionCode, amount);
}

void IncrementCounterByDelta(const SaveTransaction& action, std::string_view actionCode, int delta) {
    Advance(action, "IncrementCounterByDelta", "delta", actionCode, delta);
}

// The missions' writes are a level of the action's transaction of their own, so that a failed one is undone alone. A
// disk that gives the whole transaction up fails the action all the same, at its next write.
void SafeIncrement(const SaveTransaction& action, std::string_view caller, std::string_view actionCode, int amount) {
    // Checked outside the tolerated part: a transaction that has ended is thrown to the caller,
    // not just logged as a failed mission write.
    action.RequireOpen();
    TolerateDescribed(fmt::format("[{}] MissionService.IncrementCounter({},{}) failed — ", caller, actionCode, amount),
                      [&] { IncrementCounter(action, actionCode, amount); });
}

// Takes the level the player has now reached; the level won is the one before it. Reaching 11
// counts a win of level 10, while reaching 12 counts nothing, as 11 is not in the list.
void UnblockByLevel(const SaveTransaction& action, int newCurrentLevel) {
    const int levelWon = newCurrentLevel - 1;
    if (std::ranges::count(ReachesLevelWhitelist, levelWon) == 0) return;
    IncrementCounter(action, MissionCatalog::ActionCode::ReachesLevel(levelWon), 1);
}

// Derives progress from the other daily rows instead of counting up, so repeated calls give the
// same result. Without a row for "Finish All Missions", nothing is written.
void RecomputeFinishAll(bool keepCompleted) {
    const MissionCatalog::Row& finishAll = MissionRows::FinishAllMission();
    if (!SnapshotStore::IsOpen() || !MissionRows::Find(finishAll)) return;
    const std::vector<UserMissionLocal> others = MissionRows::OtherDailyRows();
    // Only Action counts as open, so claimed missions still count as done.
    const auto open = std::ranges::count(others, MissionRowStatus::Action, &UserMissionLocal::Status);
    bool completed = false;
    // The game's own sum of the day's missions; within an action that counts, it is the action's.
    SnapshotStore::MutateMission(
        WriteKind::Aside, finishAll.MissionId, finishAll.MissionType, [&](UserMissionLocal& row) {
            if (row.Status == MissionRowStatus::Collected ||
                (keepCompleted && row.Status == MissionRowStatus::Completed))
                return;
            // With five others and two open, progress is 3. An empty list also has nothing open,
            // so it is excluded, or a day without other missions would complete at once.
            completed = SetProgress(row, static_cast<int>(std::ssize(others) - open), !others.empty() && open == 0);
        });
    if (completed)
        DailyMissionActionTracker::Emit(finishAll.MissionId, DailyMissionActionPayloadBuilder::ActionComplete);
}

}  // namespace game::MissionService
