/*
 * Settles how hard a run will be before its waves start. The first resolver adds up the player's
 * power from towers, predator and power-ups, has it compared with the level's budget, and stores
 * the resulting extra hit points in the session. The second arms the elite chance and limit for
 * the level. Both load their tuning first, because the calculations read the active tuning, and
 * both reset their session before filling it.
 */
#include "battle/core/session/run_initializers.h"

#include <cmath>
#include <set>

#include "base/log.h"
#include "battle/core/logic/difficulty/dda_runtime_state.h"
#include "battle/core/logic/difficulty/elite_decider.h"
#include "battle/core/logic/difficulty/player_power.h"
#include "battle/core/map/battle_grid.h"
#include "battle/core/session/level_played.h"
#include "battle/core/tuning/tuning_loaders.h"
#include "core/player/data_manager.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/player/tower_data.h"
#include "core/units/enemy_wave_list.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"

namespace game {
namespace {

using TowerInputs = std::vector<TowerPowerInput>;

// For the log, which then prints no trailing zeros.
double Rounded(double value, int decimals = 2) {
    // With two decimals 1.237 becomes 123.7, then 124, then 1.24.
    const double scale = std::pow(10, decimals);
    return base::RoundHalfAway(value * scale) / scale;
}

// A missing level is treated as NONE and so ends up as Classic.
DdaGameMode ModeOf(const BrekEnemyWaveList* level) {
    switch (level ? level->coreGamePlay : BrekCoreGamePlay::NONE) {
        case BrekCoreGamePlay::CORE_GAMEPLAY_2: return DdaGameMode::NoMilkweed;
        case BrekCoreGamePlay::CORE_GAMEPLAY_3: return DdaGameMode::RandomTower;
        case BrekCoreGamePlay::CORE_GAMEPLAY_4: return DdaGameMode::RandomPowerup;
        default: return DdaGameMode::Classic;
    }
}

// Applied to preset and owned towers only; the chosen ones go through DdaRosterMapper instead.
bool CountsAsPower(const BrekTower& tower) {
    const DdaTuning& tuning = DdaTuning::Active();
    return !tower.towerCode.empty() && !tuning.IsExcluded(tower.towerCode) &&
           !tuning.IsExcludedTowerAttackType(static_cast<int>(tower.attackType));
}

TowerPowerInput InputOf(const TowerData& record) {
    const SkillTreeInfo skills = record.skillTreeInfo.value_or(SkillTreeInfo{});
    return {record.currentTowerlevel, skills.currentSkillTreeAttack, skills.currentSkillTreeDefense,
            skills.currentSkillTreeSupport};
}

TowerInputs BuildPresetTowerInputs(const BrekEnemyWaveList& level) {
    TowerInputs inputs;
    for (const BrekTowerLevelSetting& preset : level.towerFromSettings) {
        if (!preset.tower || !CountsAsPower(*preset.tower)) continue;
        const auto record = PlayersTower(preset.tower->towerCode);
        // A preset tower that the player does not have still fights, so it counts with its asset's
        // level and no skills. Two presets of one tower give two inputs.
        inputs.push_back(record ? InputOf(*record) : TowerPowerInput{preset.tower->level});
    }
    return inputs;
}

TowerInputs BuildOwnedTowerInputs() {
    TowerInputs inputs;
    for (const auto& tower : BrekUnitConfigManager::Instance()->GetAllTowers()) {
        if (!tower || !CountsAsPower(*tower)) continue;
        const auto record = PlayersTower(tower->towerCode);
        // PlayersTower may also return a rented tower, which is left out here.
        if (record && record->IsOwned()) inputs.push_back(InputOf(*record));
    }
    return inputs;
}

// Skills are counted from the tower's own abilities, not from the player's record: a branch of
// five with two unlocked gives 2.
TowerInputs BuildSelectedTowerInputs() {
    const auto unlocked = [](const auto& branch) {
        return static_cast<int>(std::ranges::count_if(branch.abilities, [](auto& row) { return row.isUnlocked; }));
    };
    std::vector<RosterTowerData> roster;
    for (const auto& tower : BrekUnitConfigManager::Instance()->GetSelectedTowers()) {
        if (!tower) continue;
        roster.push_back({tower->towerCode, tower->level, unlocked(tower->skillTreeAttack),
                          unlocked(tower->skillTreeDefense), unlocked(tower->skillTreeSupport)});
    }
    return DdaRosterMapper::Map(roster);
}

// Where towers are preset or dealt, the mean is taken over the whole pool; otherwise the chosen
// towers go to Compute. The level is not null in the RandomPowerup case, because ModeOf picks that
// mode only from an existing level.
float TowerTerm(DdaGameMode mode, const BrekEnemyWaveList* level) {
    switch (mode) {
        case DdaGameMode::RandomPowerup: return PlayerPowerCalculator::ComputeMean(BuildPresetTowerInputs(*level));
        case DdaGameMode::RandomTower: return PlayerPowerCalculator::ComputeMean(BuildOwnedTowerInputs());
        default: return PlayerPowerCalculator::Compute(BuildSelectedTowerInputs());
    }
}

// Branches at 3, 0 and 2 give an UnlockedBranchCount of 2 and a SumBranchLevels of 5. Without a
// predator the input keeps its defaults.
PredatorPowerInput BuildPredatorInput() {
    PredatorPowerInput input;
    const auto record = PlayersTower(BrekConstant::TOWER_CODE_PREDATOR);
    if (!record) return input;
    const TowerPowerInput plant = InputOf(*record);
    for (const int branch : {plant.AttackUnlocked, plant.DefenseUnlocked, plant.SupportUnlocked}) {
        if (branch > 0) ++input.UnlockedBranchCount;
        input.SumBranchLevels += branch;
    }
    return input;
}

PowerupSkillTreePowerInput BuildPowerupInput() {
    PowerupSkillTreePowerInput input;
    const auto trees = BrekDataManager::Instance()->GetPowerUpSkillTreeData();
    std::set<std::string> seen;
    for (const auto& powerUp : OwnedLoadoutPowerUps()) {
        const auto tree = trees->GetSkillTreeInfoByCode(powerUp->powerUpCode);
        // A power-up counts once however often the loadout lists it, and not at all without a
        // skill tree.
        if (!tree || !seen.insert(powerUp->powerUpCode).second) continue;
        ++input.BroughtCount;
        // Every branch starts with a 0 that was not bought.
        for (const auto* branch : {&tree->currentAttack, &tree->currentDefense, &tree->currentSupport}) {
            // Branches of 3, 1 and 0 entries add 2, 0 and nothing. The check for empty matters
            // because size() is unsigned, and 0 - 1 would wrap to a huge number.
            if (!branch->empty()) input.TotalNodeScore += static_cast<float>(branch->size() - 1);
        }
    }
    return input;
}

// Enemy types that NestKindOf recognises as nests are left out; both presets and waves are
// counted, one per appearance.
int CountWalkingEnemies(const BrekEnemyWaveList& level) {
    const auto walks = [](const auto& enemy) { return !NestKindOf(enemy->type); };
    return static_cast<int>(std::ranges::count_if(PresetEnemiesOf(level), walks) +
                            std::ranges::count_if(WaveEnemiesOf(level), walks));
}

}  // namespace

// Compute fills the result as well as returning the breakdown. Only HpPercent goes into the
// session; the breakdown serves the log.
DdaStepResult BrekDdaRunInitializer::ResolveForRun(int level) {
    DdaConfigLoader::Load();
    DdaRuntimeState::Session().Reset();
    DdaStepResult result;
    const DdaRunBreakdown run = Compute(level, result);
    DdaRuntimeState::Session().SetTargetHpPercent(result.HpPercent);
    base::Log(
        "[DDA] level={} mode={} power={} (tower={} + predator={} + powerup={}) budget={} ratio={} step={} hp+{}% "
        "thr+10%={} thr+20%={}",
        level, base::EnumName(run.Mode), Rounded(run.TotalPower), Rounded(run.TowerTerm), Rounded(run.PredatorTerm),
        Rounded(run.PowerupTerm), Rounded(run.Budget), Rounded(result.Ratio, 3), run.Step,
        Rounded(run.HpPercent * 100, 1), Rounded(run.Threshold1Power), Rounded(run.Threshold2Power));
    return result;
}

// Changes no session state, which is what lets ComputeBreakdown share it. The predator and
// power-up terms stay at their defaults in modes the tuning does not apply them to.
DdaRunBreakdown BrekDdaRunInitializer::Compute(int level, DdaStepResult& result) {
    const DdaTuning& tuning = DdaTuning::Active();
    const auto waves = WaveListOf(level);
    DdaRunBreakdown run;
    run.Mode = ModeOf(waves.get());
    run.TowerTerm = TowerTerm(run.Mode, waves.get());
    if (tuning.PredatorAppliesToMode(run.Mode)) {
        run.PredatorTerm = DdaExtraTerms::PredatorTerm(BuildPredatorInput(), tuning, run.Mode);
    }
    if (tuning.PowerupSkillAppliesToMode(run.Mode)) {
        run.PowerupTerm = DdaExtraTerms::PowerupSkillTerm(BuildPowerupInput(), tuning, run.Mode);
    }
    run.TotalPower = run.TowerTerm + run.PredatorTerm + run.PowerupTerm;

    result = DdaStepResolver::Resolve(run.TotalPower, level, run.Mode, tuning);
    run.Budget = result.Budget;
    // The budget is known only after Resolve. The ratio is turned back into power here: a
    // threshold of 1.2 on a budget of 200 gives 240.
    run.Threshold1Power = tuning.RatioStep1Threshold * result.Budget;
    run.Threshold2Power = tuning.RatioStep2Threshold * result.Budget;
    run.Step = result.Step;
    run.HpPercent = result.HpPercent;
    // Informative only: it is counted after the step has been resolved and has no part in it.
    run.LevelEnemyCount = waves ? CountWalkingEnemies(*waves) : 0;
    return run;
}

// Neither loads the tuning nor touches the session, so it works with whatever tuning is active and
// can be called without changing a running battle's difficulty.
DdaRunBreakdown BrekDdaRunInitializer::ComputeBreakdown(int level) {
    DdaStepResult unused;
    return Compute(level, unused);
}

void BrekEliteRunInitializer::ResolveForRun(int level) {
    EliteConfigLoader::Load();
    const EliteTuning& tuning = EliteTuning::Active();
    EliteRuntimeState& session = EliteRuntimeState::Session();
    session.Reset();
    session.Arm(tuning.ChanceForLevel(level), tuning.MaxConcurrentForBand(level));
    // Set after Reset and Arm, so that the level recorded belongs to the values just armed.
    session.ArmedLevel = level;
    // Chance and limit are printed from the session and not from the tuning, so the log shows what
    // the run will use.
    base::Log("[Elite] level={} chance={} maxConcurrent={} startLevel={} isBoss={}", level,
              Rounded(session.ResolvedChance, 3), session.ResolvedMaxConcurrent, tuning.StartLevel,
              tuning.IsBossLevel(level) ? "True" : "False");
}

}  // namespace game
