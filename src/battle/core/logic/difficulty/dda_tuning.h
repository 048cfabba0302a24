// The numbers of the dynamic difficulty adjustment, which gives pests more health when the player's roster is strong
// for the level. Configs/DdaConfig is written with the names of its fields, and copied over them at the start of each
// battle.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "base/named_enum.h"

namespace game {

NAMED_ENUM(DdaGameMode, Classic, NoMilkweed, RandomTower, RandomPowerup);

// The player does not choose the roster in the random modes, so its power is an average there.
constexpr bool UsesAverageAggregation(DdaGameMode mode) {
    return mode == DdaGameMode::RandomTower || mode == DdaGameMode::RandomPowerup;
}

// Which of `bandCount` bands of levels holds this one.
int LevelBandIndex(int level, int firstBandLevel, int bandWidth, int bandCount);

struct DdaTuning {
    static constexpr int MaxStepCapDefault = 2;

    static DdaTuning& Active();
    void Reset() { *this = {}; }

    // ---- What counts as power ----
    float CLevel = 1;
    float CAttack = 1.5f;
    float CDefense = 1.5f;
    float CSupport = 1.5f;
    float CPredator = 1.5f;
    float CPowerupSkill = 1;
    std::set<std::string> ExcludedTowerCodes{"PREDATOR_PLANT"};
    std::set<int> ExcludedTowerAttackTypes{3, 5, 6};  // resource, trap, nest eater
    std::set<int> ExcludedLevels{100};

    // ---- The power that a level expects; the lists go by DdaGameMode or by band ----
    float BudgetBase = 57;
    std::vector<float> BudgetBasePerMode{57, 57, 6, 22};
    std::vector<bool> PredatorAppliesByMode{true, true, true, true};
    std::vector<bool> PowerupSkillAppliesByMode{true, true, true, true};
    float BaselineBandMultiplier = 1;
    int BaselineBandCeiling = 20;
    int FirstBandLevel = 21;
    int BandWidth = 10;
    std::vector<float> BandMultipliers{1.35f, 1.44f, 1.52f, 1.61f, 1.69f, 1.78f, 1.86f, 1.95f};

    // ---- From power over budget to extra health ----
    float RatioStep1Threshold = 1.2f;
    float RatioStep2Threshold = 1.45f;
    std::vector<float> HpPercentByStep{0, 0.1f, 0.2f};  // fractions
    int StepCap = MaxStepCapDefault;
    int SmoothingWaves = 2;

    FIELDS(base::As("cLevel", CLevel), base::As("cAttack", CAttack), base::As("cDefense", CDefense),
           base::As("cSupport", CSupport), base::As("cPredator", CPredator), base::As("cPowerupSkill", CPowerupSkill),
           base::As("excludedTowerCodes", ExcludedTowerCodes),
           base::As("excludedTowerAttackTypes", ExcludedTowerAttackTypes), base::As("excludedLevels", ExcludedLevels),
           base::As("budgetBase", BudgetBase), base::As("budgetBasePerMode", BudgetBasePerMode),
           base::As("predatorAppliesByMode", PredatorAppliesByMode),
           base::As("powerupSkillAppliesByMode", PowerupSkillAppliesByMode),
           base::As("baselineBandMultiplier", BaselineBandMultiplier),
           base::As("baselineBandCeiling", BaselineBandCeiling), base::As("firstBandLevel", FirstBandLevel),
           base::As("bandWidth", BandWidth), base::As("bandMultipliers", BandMultipliers),
           base::As("ratioStep1Threshold", RatioStep1Threshold), base::As("ratioStep2Threshold", RatioStep2Threshold),
           base::As("hpPercentByStep", HpPercentByStep), base::As("stepCap", StepCap),
           base::As("smoothingWaves", SmoothingWaves));

    bool IsExcluded(std::string_view towerCode) const { return ExcludedTowerCodes.contains(std::string(towerCode)); }
    bool IsExcludedTowerAttackType(int attackType) const { return ExcludedTowerAttackTypes.contains(attackType); }
    bool IsExcludedLevel(int level) const { return ExcludedLevels.contains(level); }
    bool PredatorAppliesToMode(DdaGameMode mode) const { return AppliesToMode(PredatorAppliesByMode, mode); }
    bool PowerupSkillAppliesToMode(DdaGameMode mode) const { return AppliesToMode(PowerupSkillAppliesByMode, mode); }
    static bool AppliesToMode(const std::vector<bool>& gating, DdaGameMode mode);

    float BudgetBaseFor(DdaGameMode mode) const;
    float BandMultiplier(int level) const;
    float HpPercentForStep(int step) const;
};

}  // namespace game
