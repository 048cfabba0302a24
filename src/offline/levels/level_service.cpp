/*
 * Builds the level map by joining the static level table, the mission reward table and the
 * player's saved progress. GetLocalLevelMapInfo reads the save first, then passes each level row
 * to BuildLevelDetail, which splits the code lists and adds one mission entry for each reward
 * record. The result is made anew on each call and nothing is written back, so a map already
 * handed out does not follow later progress.
 */
#include "offline/levels/level_service.h"

#include "base/strings.h"
#include "core/config/config_manager.h"
#include "core/config/level_tables.h"
#include "store/logic/int_csv.h"
#include "store/user/snapshot_store.h"

namespace game::LevelService {
namespace {

std::vector<std::string> SplitCsv(const std::string& csv) {
    // An empty column gives an empty list here, whatever Split would make of it.
    return csv.empty() ? std::vector<std::string>() : base::Split(csv, ',');
}

RewardAmounts BuildRewardDict(const ConfigLevelMissionRewardRecord& record) {
    RewardAmounts amounts = {{"FLOWER", record.reward_flower},
                             {"NECTAR", record.reward_nectar},
                             {"GENES", record.reward_genes},
                             {"ENERGY", record.reward_energy},
                             {"AMBER", record.reward_amber}};
    // Amounts of zero or less are dropped, so a record with 5 flowers and zeros elsewhere yields
    // FLOWER alone.
    std::erase_if(amounts, [](const auto& amount) { return amount.second <= 0; });
    return amounts;
}

LevelDetail BuildLevelDetail(const ConfigLevelStaticRecord& level, const std::map<int, std::string>& completedByLevel) {
    LevelDetail detail{.levelId = level.level_id,
                       .defaultPollen = level.default_pollen,
                       .gamePlayCostByEnergy = level.game_play_cost_by_energy,
                       .unblockMiniGame = level.unblock_mini_game,
                       .towerCodes = SplitCsv(level.tower_codes),
                       .powerupCodes = SplitCsv(level.powerup_codes),
                       .bossLevel = level.is_boss};
    const auto completed = completedByLevel.find(level.level_id);
    const std::set<int> claimed = ParseIntCsvSet(completed == completedByLevel.end() ? "" : completed->second);
    for (const auto& record : ConfigManager::Instance()->LevelMissionRewards().GetByLevelId(level.level_id)) {
        // A repeatable mission stays open for good, while a one-time mission closes once its id is
        // in the level's saved list. With "1,3" saved, one-time mission 3 is done and one-time
        // mission 2 is still to complete.
        detail.missions.push_back(
            {.missionId = record.mission_id,
             .oneTimeReward = record.is_one_time_reward,
             .scoreInfo = {record.reward_score, true},
             .reward = BuildRewardDict(record),
             .taskToComplete = !record.is_one_time_reward || !claimed.contains(record.mission_id)});
    }
    return detail;
}

}  // namespace

std::shared_ptr<BrekLevelMapInfo> GetLocalLevelMapInfo() {
    if (!ConfigManager::Instance()) throw std::logic_error("the level map needs the configuration");
    const auto progression = SnapshotStore::ReadSingleton<UserLevelProgressionLocal>();
    // One read covers all levels; BuildLevelDetail then looks up its own level in this map.
    const auto completed = SnapshotStore::GetAllLevelCompleted();
    const auto map = std::make_shared<BrekLevelMapInfo>();
    // A save without a progression row starts at level 1 of stage 1.
    map->currentLevel = progression ? progression->CurrentLevel : 1;
    map->stage = progression ? progression->CurrentStage : 1;
    for (const auto& level : ConfigManager::Instance()->LevelStatic().GetAll())
        map->levelInfo.push_back(std::make_shared<LevelDetail>(BuildLevelDetail(level, completed)));
    return map;
}

}  // namespace game::LevelService
