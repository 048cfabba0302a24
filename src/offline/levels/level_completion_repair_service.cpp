/*
 * Finds the levels that the save lacks as completed and writes them, with their pay, into the
 * store. RunAtBoot checks that everything needed is there, has the planner compare the current
 * level with the completed ones, and passes the entries to Repair. Repair gives each entry its own
 * transaction through RepairLevel, then loads the player's state from the store. The store's set
 * of compensated levels decides whether a level is paid or only has its missions recorded.
 */
#include "offline/levels/level_completion_repair_service.h"

#include "base/log.h"
#include "core/config/config_manager.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "offline/levels/level_rewards.h"
#include "offline/save/save_loading.h"
#include "store/logic/int_csv.h"
#include "store/user/snapshot_store.h"

namespace game {
namespace {

using enum LevelCompletionRepairCode;
using Result = LevelCompletionRepairResult;

constexpr char kCreditReason[] = "LEVEL_COMPLETION_BACKFILL";

// The first obstacle found is the answer. The gate comes first, so that nothing is logged when
// offline mode is off.
std::optional<LevelCompletionRepairCode> FindObstacle() {
    if (!BrekOfflineModeGate::IsEnabled()) return OFFLINE_GATE_DISABLED;
    if (!SnapshotStore::IsOpen()) {
        base::LogWarning("[LevelCompletionRepair] SnapshotStore not open — aborting (caller must OpenForUser first).");
        return STORE_NOT_OPEN;
    }
    // RewardsForLevel answers an empty list without a configuration, which would pass for levels
    // that have no missions and pay nothing.
    if (!ConfigManager::Instance()) {
        base::LogError(
            "[LevelCompletionRepair] ConfigManager.Instance (or LevelMissionRewards) is null — aborting; refusing to "
            "backfill from an empty config.");
        return CONFIG_UNAVAILABLE;
    }
    if (!BrekDataManager::Instance()) {
        base::LogError(
            "[LevelCompletionRepair] BrekDataManager.Instance (or its user data) is null — aborting; the credit's "
            "in-memory half would be lost.");
        return DATA_MANAGER_UNAVAILABLE;
    }
    return std::nullopt;
}

// Given to the planner as a callback, so that the missions it records come from the same table as
// the rewards paid for them.
std::vector<int> MissionIdsForLevel(int levelId) {
    std::vector<int> ids;
    for (const auto& reward : LevelRewards::RewardsForLevel(levelId)) ids.push_back(reward.MissionId);
    return ids;
}

// Throws, with nothing written and `result` as it was, when the store refuses.
void RepairLevel(const LevelCompletionBackfillEntry& entry, bool alreadyPaid, Result& result) {
    // Worked out before the transaction, since the tally after the commit needs the same totals.
    const auto owed =
        LevelCompletionBackfillPlanner::SumRewards(entry.MissionIds, LevelRewards::RewardsForLevel(entry.LevelId));
    // The game's own repair at launch, which the player never asked for: refused, it is made at the next launch.
    SnapshotStore::WriteBatchInTx(WriteKind::Aside, [&](const SaveTransaction& repair) {
        SnapshotStore::MutateLevelCompletedInTx(repair, entry.LevelId,
                                                [&](auto& row) { row.MissionsPassed = entry.FullMissionsPassedCsv; });
        // Leaves the lambda only: the missions written above are still committed, but a level
        // compensated before is not paid a second time.
        if (alreadyPaid) return;
        LevelRewards::CreditRewardToStoreInTx(repair, owed, kCreditReason);
        // In the same transaction as the credit. Apart from it, a stop between the two could leave
        // a level paid but unmarked, to be paid again at the next run.
        SnapshotStore::MarkLevelsCompensatedInTx(repair, {entry.LevelId},
                                                 [&](int) { return entry.FullMissionsPassedCsv; });
    });
    // Counted after the commit, so that a level rolled back never appears in the result.
    ++result.LevelsRepaired;
    if (alreadyPaid) return;
    ++result.LevelsCredited;
    result.Credited = result.Credited.Plus(owed);
}

// Works through the entries in the planner's order. The state is loaded from the store even after
// a failure, because the levels committed before it have already changed balances there.
Result Repair(int currentLevel, const std::vector<LevelCompletionBackfillEntry>& entries) {
    const std::set<int> compensated = SnapshotStore::GetCompensatedLevelIds();
    Result result;
    result.CurrentLevel = currentLevel;
    result.LevelsPlanned = static_cast<int>(entries.size());
    std::vector<int> repaired;
    for (const auto& entry : entries) {
        try {
            RepairLevel(entry, compensated.contains(entry.LevelId), result);
            repaired.push_back(entry.LevelId);
        } catch (const std::exception& error) {
            base::LogError(
                "[LevelCompletionRepair] level={} FAILED and rolled back — {}: {}. Stopping; remaining levels are left "
                "for the next boot.",
                entry.LevelId, detail::ClassName(typeid(error)), error.what());
            // With three entries and the second failing, the result says 3 planned and 1 repaired;
            // the first stays committed and the third is not tried.
            result.Code = WRITE_FAILED;
            break;
        }
    }
    // The repair runs as the account signs in and credits the store alone; the save is then loaded with what it wrote.
    SaveLoading::HydrateFromStore();
    base::Log(
        "[LevelCompletionRepair] QVT-5973 backfill done — currentLevel={} levelsPlanned={} levelsRepaired={} "
        "levelsCredited={} repairedLevels=[{}] credited({}) writeFailed={}",
        currentLevel, entries.size(), result.LevelsRepaired, result.LevelsCredited, JoinIntCsv(repaired),
        result.Credited.ToString(), result.IsOk() ? "False" : "True");
    return result;
}

}  // namespace

std::string LevelCompletionRepairResult::ToString() const {
    return fmt::format("LevelCompletionRepairResult(Code={}, repaired={}, credited={}, {})", base::EnumName(Code),
                       LevelsRepaired, LevelsCredited, Credited.ToString());
}

Result LevelCompletionRepairService::RunAtBoot() {
    if (const auto obstacle = FindObstacle()) return Result::Aborted(*obstacle);
    const auto progression = SnapshotStore::ReadSingleton<UserLevelProgressionLocal>();
    // A store without a progression row gives no level to plan from, so this stops here and does
    // not assume one.
    if (!progression) return Result::Aborted(PROGRESSION_UNUSABLE);

    const int currentLevel = progression->CurrentLevel;
    const auto plan =
        LevelCompletionBackfillPlanner::Plan(currentLevel, SnapshotStore::GetAllLevelCompleted(), MissionIdsForLevel);
    // Tested before the general check below, which would report an unusable level as NO_WORK.
    if (plan.Code == LevelCompletionBackfillCode::CURRENT_LEVEL_OUT_OF_RANGE) {
        base::LogError("[LevelCompletionRepair] current_level={} is outside the supported range (> {}) — aborting.",
                       currentLevel, LevelCompletionBackfillPlanner::MaxSupportedCurrentLevel);
        return Result::Aborted(PROGRESSION_UNUSABLE);
    }
    // Past this line there is at least one entry, so a result with LevelsPlanned above 0 means
    // that a repair was tried.
    if (!plan.IsOk() || plan.Entries.empty()) return Result::Of(NO_WORK);
    return Repair(currentLevel, plan.Entries);
}

}  // namespace game
