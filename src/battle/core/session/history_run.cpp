/*
 * Gathers what may take part in a battle and hands it to the history collector as seeds. Start
 * reads the stored rows into memory, builds seeds for the chosen and preset towers, the power-ups
 * and the pests, and opens the run with them. RecordGranted later adds what is given out during
 * play, through the same SeedOf lookups and the same rows, so Start has to come first.
 */
#include "battle/core/session/history_run.h"

#include "battle/core/session/level_played.h"
#include "battle/prep_results/endgame_history_collector.h"
#include "core/player/data_manager.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/player/tower_data.h"
#include "core/units/enemy_wave_list.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "store/user/snapshot_store.h"

namespace game {
namespace {

// CORE_GAMEPLAY_1 and NONE both count as standard.
std::string ToEndgameCoreGameplay(BrekCoreGamePlay mode) {
    using namespace EndgameHistoryConstants::CoreGameplay;
    switch (mode) {
        case BrekCoreGamePlay::CORE_GAMEPLAY_2: return NoPollenTower;
        case BrekCoreGamePlay::CORE_GAMEPLAY_3: return RandomTower;
        case BrekCoreGamePlay::CORE_GAMEPLAY_4: return RandomPowerup;
        default: return Standard;
    }
}

// A record without a status is taken as owned.
std::string StatusOrOwning(const std::string& status) {
    return status.empty() ? TowerStatus::kOwning : status;
}

}  // namespace

// A seed comes from the player's state, failing that from the stored row, and failing that from the asset.
struct HistoryRun::StoredRows {
    EndgameTowerSeed SeedOf(const BrekTower& tower) const;
    EndgamePowerupSeed SeedOf(const BrekPowerUp& powerUp) const;

    std::map<std::string, UserTowerLocal> towers;
    std::map<std::string, UserPowerupLocal> powerUps;
};

EndgameTowerSeed HistoryRun::StoredRows::SeedOf(const BrekTower& tower) const {
    if (const auto record = PlayersTower(tower.towerCode)) {
        // A tower whose skill tree was never filled in counts with the defaults of SkillTreeInfo.
        const SkillTreeInfo skills = record->skillTreeInfo.value_or(SkillTreeInfo{});
        return {tower.towerCode,
                StatusOrOwning(record->status),
                record->currentTowerlevel,
                skills.currentSkillTreeAttack,
                skills.currentSkillTreeDefense,
                skills.currentSkillTreeSupport,
                record->IsBoosted()};
    }
    if (const auto stored = towers.find(tower.towerCode); stored != towers.end()) {
        const UserTowerLocal& row = stored->second;
        // A stored row has two ways of saying that there is no boost, an empty text and kNoBoost,
        // and both must be ruled out.
        const bool isBoosted = !row.BoostingStats.empty() && row.BoostingStats != kNoBoost;
        return {tower.towerCode,    StatusOrOwning(row.Status), row.CurrentLevel, row.CurrentAttack,
                row.CurrentDefense, row.CurrentSupport,         isBoosted};
    }
    // Neither the player nor the store knows this tower, so only the asset's level is used and the
    // remaining fields keep their defaults.
    return {tower.towerCode, TowerStatus::kOwning, tower.level};
}

EndgamePowerupSeed HistoryRun::StoredRows::SeedOf(const BrekPowerUp& powerUp) const {
    using namespace PowerupLevelCsv;
    const std::string& code = powerUp.powerUpCode;
    if (const auto tree = BrekDataManager::Instance()->GetPowerUpSkillTreeData()->GetSkillTreeInfoByCode(code)) {
        // The player's state holds the branches as lists, while the stored row already has them as
        // text. Serialize brings the first into the form of the second.
        return {code, Serialize(tree->currentAttack), Serialize(tree->currentDefense), Serialize(tree->currentSupport)};
    }
    if (const auto stored = powerUps.find(code); stored != powerUps.end()) {
        const UserPowerupLocal& row = stored->second;
        return {code, row.SkillstreeAttackLevels, row.SkillstreeDefenseLevels, row.SkillstreeSupportLevels};
    }
    return {code, Default, Default, Default};
}

HistoryRun::HistoryRun()
    : _collector(std::make_unique<EndgameHistoryCollector>()), _stored(std::make_unique<StoredRows>()) {}

// Defined here and not in the header, because the unique_ptr members need the complete types to
// delete them.
HistoryRun::~HistoryRun() = default;

void HistoryRun::Start(int levelId, const BrekEnemyWaveList& level, bool hasAdReward) {
    *_stored = {};
    for (const auto& row : SnapshotStore::ReadAll<UserTowerLocal>()) _stored->towers[row.TowerCode] = row;
    for (const auto& row : SnapshotStore::ReadAll<UserPowerupLocal>()) _stored->powerUps[row.PowerupCode] = row;

    // The collector adds up the seeds of one code.
    std::vector<EndgameTowerSeed> towers;
    for (const auto& tower : BrekUnitConfigManager::Instance()->GetSelectedTowers()) {
        if (tower && !tower->towerCode.empty()) towers.push_back(_stored->SeedOf(*tower));
    }
    for (const BrekTowerLevelSetting& preset : level.towerFromSettings) {
        if (!preset.tower || preset.tower->towerCode.empty()) continue;
        // Marks a tower that the level itself sets up. One that the player chose and the level
        // presets twice yields three seeds, two of them with AmountSetup 1.
        towers.emplace_back(_stored->SeedOf(*preset.tower)).AmountSetup = 1;
    }
    std::vector<EndgamePowerupSeed> powerUps;
    for (const auto& powerUp : OwnedLoadoutPowerUps()) powerUps.push_back(_stored->SeedOf(*powerUp));
    std::vector<EndgameEnemySeed> enemies;
    for (const auto& group : {PresetEnemiesOf(level), WaveEnemiesOf(level)}) {
        for (const auto& enemy : group) {
            // Each appearance is a seed of 1, so a pest preset once and listed twice in the waves
            // adds up to 3.
            if (!enemy->enemyCode.empty()) enemies.push_back({enemy->enemyCode, 1});
        }
    }

    const bool hasNoAds = BrekDataManager::Instance()->GetUserData()->IsRemovedAds();
    // The reward counts as watched only for a player who still has adverts: with both flags true,
    // the run is opened with false and true.
    _collector->StartRun(ToEndgameCoreGameplay(level.coreGamePlay), levelId, level.startPollen, towers, powerUps,
                         enemies, hasAdReward && !hasNoAds, hasNoAds);
}

// Null and towers without a code are ignored. The seed is looked up afresh, so it reflects the
// player's state at the time of the grant.
void HistoryRun::RecordGranted(const BrekTower* tower) {
    if (tower && !tower->towerCode.empty()) _collector->EnsureTowerSeeded(_stored->SeedOf(*tower));
}

void HistoryRun::RecordGranted(const BrekPowerUp* powerUp) {
    if (powerUp && !powerUp->powerUpCode.empty()) _collector->EnsurePowerupSeeded(_stored->SeedOf(*powerUp));
}

}  // namespace game
