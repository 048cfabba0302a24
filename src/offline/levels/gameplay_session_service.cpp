#include "offline/levels/gameplay_session_service.h"

#include "base/global.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/config/config_manager.h"
#include "core/config/level_tables.h"
#include "core/config/system_config.h"
#include "offline/authority.h"
#include "offline/currency/currency_service.h"
#include "offline/levels/level_rewards.h"
#include "offline/logic/level_win_commit_planner.h"
#include "offline/logic/powerup_catalog.h"
#include "offline/missions/mission_service.h"
#include "offline/rewards/level_slot_reward_service.h"
#include "store/logic/int_csv.h"
#include "store/logic/tower_catalog.h"
#include "store/sql/sql_connection.h"
#include "store/user/snapshot_store.h"

namespace game::GameplaySessionService {
namespace {

constexpr char kLevelCompletion[] = "LEVEL_COMPLETION";  // both a credit's reason and a mission's action
constexpr char kExtraRewardReason[] = "EXTRA_REWARD_X2";
constexpr char kBoostedTowerAction[] = "END_LEVEL_WITH_USE_BOOSTED_TOWER";
constexpr char kNoBoost[] = "NONE";
constexpr int kUsesOfAWonPowerup = 10;

struct ExtraRewardLedger {
    std::int64_t claimedExtraForGameplayHistoryId = 0;
    std::int64_t savedWinForGameplayHistoryId = 0;  // the last battle whose win the store committed
};

// ---- Every battle ----

bool IsBoosted(const UserTowerLocal& row) {
    return !row.BoostingStats.empty() && row.BoostingStats != kNoBoost;
}

bool AnyDeployedTowerWasBoosted(const std::vector<GamePlayHistoryTower>& deployed) {
    return std::ranges::any_of(deployed, [](const GamePlayHistoryTower& tower) {
        const auto row = SnapshotStore::FindTower(tower.towerCode);
        return row && IsBoosted(*row);
    });
}

// In the store: the player's state lets its hires and boosts go as it takes the reply (EconomyApplier::ApplyBattleEnd),
// a tower hired for an ad among them, which the store never held.
void ResetRentAndBoost() {
    SnapshotStore::MutateProperty(WriteKind::PlayersAction, [](auto& row) { row.TowerRentSlots = 0; });
    for (const UserTowerLocal& tower : SnapshotStore::ReadAll<UserTowerLocal>()) {
        const bool rented = tower.Status == TowerRowStatus::Rented;
        const bool boosted = IsBoosted(tower);
        if (!rented && !boosted) continue;
        SnapshotStore::MutateTower(WriteKind::PlayersAction, tower.TowerCode, [&](UserTowerLocal& row) {
            if (rented) row.Status = TowerRowStatus::Unblocked;
            if (boosted) row.BoostingStats = kNoBoost;
        });
    }
}

void EnqueueLeaderboardScore(const EndGameRequest& request) {
    OfflineAuthority::OfferEvent("LEADERBOARD_SCORE_ADD",
                                 {{"levelId", request.levelId},
                                  {"missionIds", JoinIntCsv(request.passedMissions.value_or(std::vector<int>()))},
                                  {"pollen", request.pollen}});
}

// ---- A win ----

// None when the table cannot be trusted: a win committed without it would use the level up and pay nothing.
std::optional<std::vector<MissionRewardRow>> ReadRewardRows(int levelId) {
    try {
        ConfigManager* config = ConfigManager::Instance();
        if (config && !config->LevelMissionRewards().GetAll().empty()) {
            std::vector<MissionRewardRow> rows;
            for (const auto& row : config->LevelMissionRewards().GetByLevelId(levelId)) {
                rows.push_back({row.mission_id, row.is_one_time_reward, row.reward_nectar, row.reward_genes,
                                row.reward_flower, row.reward_energy, row.reward_amber});
            }
            return rows;
        }
        base::LogError(
            "[QVT-5973][EndGameLocal] config unavailable level={} — ConfigManager.Instance={}, "
            "ConfigLevelMissionReward rows=0. Aborting BEFORE any write so the level is not consumed (the win stays "
            "replayable instead of advancing with a zero reward).",
            levelId, config ? "present" : "NULL");
    } catch (const std::exception& error) {
        base::LogError(
            "[QVT-5973][EndGameLocal] config unavailable level={} — reading ConfigLevelMissionReward threw. Aborting "
            "BEFORE any write so the level is not consumed. {}",
            levelId, error.what());
    }
    return std::nullopt;
}

std::set<int> ReadMissionsPassed(int levelId) {
    return ParseIntCsvSet(SnapshotStore::GetAllLevelCompleted()[levelId]);
}

void AutoUnlockTowersForLevel(int completedLevelId) {
    std::vector<std::string> unlocked;
    for (const std::string& code : TowerCatalog::AllTowerCodes()) {
        if (completedLevelId < 1 || TowerCatalog::GetUserLevelUnlock(code) != completedLevelId) continue;
        const auto held = SnapshotStore::FindTower(code);
        if (held && held->Status == TowerRowStatus::Owning) continue;
        SnapshotStore::MutateTower(WriteKind::PlayersAction, code,
                                   [](auto& row) { row.Status = TowerRowStatus::Owning; });
        unlocked.push_back(code);
    }
    if (unlocked.empty()) return;
    base::Log("[GameplaySessionService] auto-unlocked {} tower(s) for completing level={}: {} (status=OWNING)",
              unlocked.size(), completedLevelId, base::Join(unlocked, ","));
}

void AutoGrantPowerupsForLevel(int completedLevelId) {
    std::vector<std::string> granted;
    for (const auto& entry : PowerupCatalog::All()) {
        const std::string code(entry.Code);
        if (entry.UnblockLevel != completedLevelId || SnapshotStore::FindPowerup(code)) continue;
        SnapshotStore::MutatePowerup(WriteKind::PlayersAction, code, [](UserPowerupLocal& row) {
            row.Quantity = kUsesOfAWonPowerup;
            row.CurrentSkilltreeLevel = 1;
            row.SkillstreeAttackLevels = row.SkillstreeDefenseLevels = row.SkillstreeSupportLevels = "0";
        });
        granted.push_back(code);
    }
    if (granted.empty()) return;
    base::Log("[GameplaySessionService] auto-granted {} powerup(s) for completing level={}: {} (10x each)",
              granted.size(), completedLevelId, base::Join(granted, ","));
}

// The tower slots and pots that the win earns are saved with it too.
bool Commit(const LevelWinCommitPlan& plan, std::optional<LevelSlotReward>& slots) {
    try {
        slots = CommitWin(plan);
        return true;
    } catch (const std::exception& error) {
        if (IsRefusedByAFullDisk(error)) {
            base::LogWarning("[EndGameLocal] the win of level={} was not saved, the disk being full: {}", plan.LevelId,
                             error.what());
        } else {
            base::LogError(
                "[QVT-5973][EndGameLocal] commit FAILED level={} — the whole transaction rolled back, no partial state "
                "kept and the level was NOT consumed. {}",
                plan.LevelId, error.what());
        }
        return false;
    }
}

std::optional<LevelWinCommitPlan> PlanWin(int levelId, const std::vector<int>& passedMissions) {
    const auto rows = ReadRewardRows(levelId);
    if (!rows) return std::nullopt;
    const auto plan = LevelWinCommitPlanner::Plan(levelId, passedMissions, *rows, ReadMissionsPassed(levelId),
                                                  SnapshotStore::ReadCurrentLevel());
    if (!plan.IsValid) {
        base::LogWarning(
            "[QVT-5973][EndGameLocal] level={} has no reward rows configured — committing completion + level advance "
            "with a zero reward.",
            levelId);
    }
    return plan;
}

// The doubling pays a second share of a win that the save holds: the store committed this battle's win, and keeps each
// one-time mission that it would pay again as passed on this level.
bool IsWinSaved(std::int64_t gameplayHistoryId, int levelId, const std::vector<int>& missionIds) {
    if (base::Global<ExtraRewardLedger>().savedWinForGameplayHistoryId != gameplayHistoryId) return false;
    const auto rows = ReadRewardRows(levelId);
    const std::set<int> saved = ReadMissionsPassed(levelId);
    return rows && std::ranges::all_of(*rows, [&](const MissionRewardRow& row) {
               return !row.IsOneTimeReward || std::ranges::count(missionIds, row.MissionId) == 0 ||
                      saved.contains(row.MissionId);
           });
}

}  // namespace

std::optional<LevelSlotReward> CommitWin(const LevelWinCommitPlan& plan) {
    std::optional<LevelSlotReward> slots;
    SnapshotStore::WriteBatchInTx(WriteKind::PlayersAction, [&](const SaveTransaction& win) {
        SnapshotStore::MutateLevelCompletedInTx(win, plan.LevelId,
                                                [&](auto& row) { row.MissionsPassed = plan.MissionsPassedCsv; });
        LevelRewards::CreditRewardToStoreInTx(
            win, {plan.SumFlower, plan.SumNectar, plan.SumGenes, plan.SumEnergy, plan.SumAmber}, kLevelCompletion);
        AutoUnlockTowersForLevel(plan.LevelId);
        AutoGrantPowerupsForLevel(plan.LevelId);
        if (plan.AdvancesCurrentLevel()) {
            SnapshotStore::MutateLevelProgression(WriteKind::PlayersAction,
                                                  [&](auto& row) { row.CurrentLevel = plan.NewCurrentLevel; });
            MissionService::UnblockByLevel(win, plan.NewCurrentLevel);
        }
        // The missions that the win counts towards are saved with it, so that no moment leaves one without the
        // other.
        MissionService::IncrementCounter(win, kLevelCompletion, 1);
        slots = LevelSlotRewardService::GrantInTx(plan.NewCurrentLevel);
    });
    return slots;
}

std::optional<EndGameResponse> EndGameLocal(const EndGameRequest& request) {
    if (!SnapshotStore::IsOpen()) {
        base::LogWarning(
            "[GameplaySessionService][EndGameLocal] SnapshotStore not open — aborting (offline gate should have set up "
            "the store before this fires).");
        return std::nullopt;
    }
    const CurrencyService::ActionBalances balances;
    const bool isWin = request.passedMissions && !request.passedMissions->empty();
    std::optional<LevelWinCommitPlan> plan;
    EndGameResponse response;
    // The end of the battle is saved together with its win, so that no moment keeps the rents ended and the win lost.
    // A win that cannot be committed still ends them. The player's state is the applier's, and a failure leaves it as
    // it was.
    SnapshotStore::RunInTransaction(WriteKind::PlayersAction, [&](const SaveTransaction& battleEnd) {
        const bool usedBoost = AnyDeployedTowerWasBoosted(request.towers);
        ResetRentAndBoost();
        if (usedBoost) MissionService::IncrementCounter(battleEnd, kBoostedTowerAction, 1);
        if (isWin) plan = PlanWin(request.levelId, *request.passedMissions);
        if (plan && !Commit(*plan, response.levelSlotReward)) plan.reset();
    });
    response.winSaved = !isWin || plan.has_value();
    if (isWin && plan) base::Global<ExtraRewardLedger>().savedWinForGameplayHistoryId = request.gameplayHistoryId;
    // A won level is what a damaged save would cost the player most: its last good copy is made anew.
    if (plan) SnapshotStore::KeepGoodCopy();
    // The level reached comes with the map of levels, which the result asks for after a win.
    if (response.winSaved) EnqueueLeaderboardScore(request);
    response.userProperty = CurrencyService::ActionBalances::Reply();
    return response;
}

ExtraRewardResult ExtraRewardLocal(std::int64_t gameplayHistoryId, int levelId, const std::vector<int>& missionIds) {
    if (gameplayHistoryId == 0 || missionIds.empty()) return {ExtraRewardResultCode::INVALID_PAYLOAD};
    std::int64_t& claimed = base::Global<ExtraRewardLedger>().claimedExtraForGameplayHistoryId;
    if (claimed == gameplayHistoryId) return {ExtraRewardResultCode::ALREADY_CLAIMED};
    if (!IsWinSaved(gameplayHistoryId, levelId, missionIds)) return {ExtraRewardResultCode::WIN_NOT_SAVED};

    const auto totals = LevelCompletionBackfillPlanner::SumRewards(missionIds, LevelRewards::RewardsForLevel(levelId));
    const int factor = std::max(1, SystemConfig().RewardMultiplier - 1);  // the win itself paid the first share
    const CurrencyService::ActionBalances balances;
    SnapshotStore::RunInTransaction(WriteKind::PlayersAction,
                                    [&] { LevelRewards::Credit(totals, factor, kExtraRewardReason); });
    claimed = gameplayHistoryId;
    return {ExtraRewardResultCode::OK, CurrencyService::ActionBalances::Reply()};
}

}  // namespace game::GameplaySessionService
