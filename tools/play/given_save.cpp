/*
 * Turns the NAME=NUMBER words of a `given` step into a GivenSave and writes it to the store before
 * the first start. Write signs the guest in, which opens that user's snapshot, and what follows
 * works on that open store. Inside one transaction the levels are won first, and the named
 * amounts, tower levels and dates are set over the result. The offline gate is switched on for
 * this and put back at the end.
 */
#include "play/given_save.h"

#include "backend/login/saved_login.h"
#include "backend/session/env_switch_guard.h"
#include "base/json.h"
#include "base/strings.h"
#include "core/config/level_tables.h"
#include "core/config/system_config.h"
#include "core/player/offline_mode_gate.h"
#include "offline/levels/gameplay_session_service.h"
#include "offline/logic/level_win_commit_planner.h"
#include "offline/logic/mission_catalog.h"
#include "offline/missions/mission_service.h"
#include "platform/device.h"
#include "play/script.h"
#include "store/device/app_meta_store.h"
#include "store/logic/tower_catalog.h"
#include "store/user/snapshot_store.h"

namespace play {
namespace {

using namespace game;

void SignInGuest() {
    const std::string& deviceId = platform::Device().uniqueId;
    AppMetaStore::SetPreviousEnvBuild(EnvSwitchGuard::CurrentEnvironment());
    // The account must be resolved first: its DbName is what the next calls activate, open and
    // mark.
    const auto account =
        AppMetaStore::ResolveOrCreate(WriteKind::Aside, deviceId, std::string(base::EnumName(LoginType::GUEST)));
    AppMetaStore::SetActiveUser(WriteKind::Aside, deviceId, account.row.DbName);
    SavedLogin::Save(LoginType::GUEST);
    SnapshotStore::OpenForUser(account.row.DbName);  // made with its new garden
    AppMetaStore::MarkSaveMade(WriteKind::Aside, account.row.DbName);
}

// As a battle won with every mission saves it.
void WinWithEveryMission(int level, const ConfigLevelMissionReward& table) {
    std::vector<int> passed;
    std::vector<MissionRewardRow> rewards;
    for (const auto& row : table.GetByLevelId(level)) {
        passed.push_back(row.mission_id);
        rewards.push_back({row.mission_id, row.is_one_time_reward, row.reward_nectar, row.reward_genes,
                           row.reward_flower, row.reward_energy, row.reward_amber});
    }
    GameplaySessionService::CommitWin(
        LevelWinCommitPlanner::Plan(level, passed, rewards, {}, SnapshotStore::ReadCurrentLevel()));
}

void WinLevelsBefore(int level) {
    ConfigLevelMissionReward table;
    // From a stored level 3, a given level 6 wins 3, 4 and 5. When the store is already at or past
    // the given level nothing is won, but the row below is still set to that level.
    table.LoadFromAssetPath("Configs/ConfigLevelMissionReward", true);
    // A save given again after `quit` keeps what was won, and wins the levels between.
    for (int won = std::max(1, SnapshotStore::ReadCurrentLevel()); won < level; ++won) WinWithEveryMission(won, table);
    SnapshotStore::MutateLevelProgression(WriteKind::PlayersAction, [&](auto& row) {
        row.CurrentLevel = level;
        // The given level may be one past the last, when all are won, so the stage is then taken
        // from the last level.
        row.CurrentStage = LevelProgressionMath::StageFromLevel(std::min(level, SystemConfig().MaximumLevel));
    });
}

void SetTowerLevels(int level) {
    for (const UserTowerLocal& tower : SnapshotStore::ReadActiveTowers()) {
        if (tower.Status != TowerRowStatus::Owning) continue;
        // Capped for each tower: 10 asked of a tower whose maximum is 8 gives 8.
        const int reached = std::min(level, TowerCatalog::GetMaxLevel(tower.TowerCode));
        SnapshotStore::MutateTower(WriteKind::PlayersAction, tower.TowerCode,
                                   [&](auto& row) { row.CurrentLevel = reached; });
    }
}

void SetLastCheckin(int daysAgo) {
    // 0 is today and 1 yesterday, in UTC. The check-in and the claim get the same date, and both
    // are written before the mission service is called.
    const std::string date = base::DateText(base::UtcNow() - std::chrono::days(daysAgo));
    SnapshotStore::MutateUserInfo(WriteKind::PlayersAction, [&](auto& row) { row.LastCheckinDate = date; });
    SnapshotStore::MutateDailyReward(WriteKind::PlayersAction, [&](auto& row) { row.LastClaimDate = date; });
    MissionService::ApplyDailyVisibilityAtCheckin();
}

GivenSave ParseSave(const Arguments& args) {
    base::JsonObject members;
    for (const std::string& word : args.words) {
        const std::vector<std::string> sides = base::Split(word, '=');
        const std::optional<int> number = sides.size() == 2 ? base::ParseInt(sides[1]) : std::nullopt;
        // Zero passes and a negative number does not; `flower=5=6` splits into three sides and
        // fails. A name given twice keeps its last number.
        if (!number || *number < 0) throw StepFailed(fmt::format("\"{}\" is not NAME=NUMBER", word));
        members[sides[0]] = *number;
    }
    const auto save = base::FromJson<GivenSave>(members, base::JsonMode::Strict);
    const int beyondTheLast = SystemConfigAsset().MaximumLevel + 1;
    if (save.level < 1 || save.level > beyondTheLast)
        throw StepFailed(fmt::format("level goes from 1 to {}", beyondTheLast));
    return save;
}

const Step kGiven("given", Step::kAnyNumber, [](Driver& driver, const Arguments& args) {
    // Parsing happens in the capture, as the step runs, so a bad word fails at its own step and
    // not later at the start.
    driver.BeforeFirstStart([save = ParseSave(args)] { save.Write(); });
});

}  // namespace

void GivenSave::Write() const {
    SignInGuest();
    const bool gateWasOn = BrekOfflineModeGate::IsEnabled();
    BrekOfflineModeGate::SetIsEnabled(true);  // missions advance only in the offline game
    SnapshotStore::RunInTransaction(WriteKind::PlayersAction, [this](const SaveTransaction& given) {
        WinLevelsBefore(level);
        // Set after the wins, so that their rewards do not add to a named amount. The tests ask
        // whether a value was given, so an explicit 0 is written too.
        SnapshotStore::MutateProperty(WriteKind::PlayersAction, [this](UserPropertyLocal& row) {
            if (flower) row.Flower = *flower;
            if (nectar) row.Nectar = *nectar;
            if (genes) row.Genes = *genes;
            if (amber) row.Amber = *amber;
            if (energy) row.Energy = *energy;
            if (boosters) row.TowerBooster = *boosters;
            if (spins) row.FreeSpin = *spins;
        });
        if (level >= SystemConfig().AlchemyFeatureUnlockLevel)
            SnapshotStore::MutateFlags(WriteKind::PlayersAction, [](auto& row) { row.AlchemyUnlocked = 1; });
        if (towerLevel) SetTowerLevels(*towerLevel);
        if (away) SetLastCheckin(*away);
        // As the day's battles won count them, so that a daily mission waits for its claim.
        if (claimable && *claimable > 0)
            MissionService::IncrementCounter(given, MissionCatalog::ActionCode::LEVEL_COMPLETION, *claimable);
    });
    SnapshotStore::Close();
    BrekOfflineModeGate::SetIsEnabled(gateWasOn);
}

}  // namespace play
