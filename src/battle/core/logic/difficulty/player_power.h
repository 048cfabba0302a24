// The player's strength as one number: the towers brought, the predator plant's skills and the power-ups' skills.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "battle/core/logic/difficulty/dda_tuning.h"

namespace game {

// Carries no tower code, so exclusion has to happen before this point.
struct TowerPowerInput {
    int Level = 0;
    int AttackUnlocked = 0;
    int DefenseUnlocked = 0;
    int SupportUnlocked = 0;
};

// The count is read when the mode sums, the level sum when it averages; fill both if the mode
// isn't known yet.
struct PredatorPowerInput {
    int UnlockedBranchCount = 0;
    int SumBranchLevels = 0;
};

// BroughtCount matters only in averaging modes, where it divides the score.
struct PowerupSkillTreePowerInput {
    float TotalNodeScore = 0;
    int BroughtCount = 0;
};

// TowerCode serves only to test for exclusion and is not passed on.
struct RosterTowerData {
    std::string TowerCode;
    int Level = 0;
    int AttackUnlockedCount = 0;
    int DefenseUnlockedCount = 0;
    int SupportUnlockedCount = 0;
};

struct DdaRosterMapper {
    // Leaves out the excluded tower codes.
    static std::vector<TowerPowerInput> Map(std::span<const RosterTowerData> roster,
                                            const DdaTuning& tuning = DdaTuning::Active());
};

// Works on whatever towers it is given and does not look for excluded ones.
struct PlayerPowerCalculator {
    static float PowerPerTower(const TowerPowerInput& tower, const DdaTuning& tuning = DdaTuning::Active());
    static float Compute(std::span<const TowerPowerInput> towers, const DdaTuning& tuning = DdaTuning::Active());
    static float ComputeMean(std::span<const TowerPowerInput> towers, const DdaTuning& tuning = DdaTuning::Active());
};

// Neither term checks whether the tuning applies it to the mode; DdaPowerModel does that before
// calling.
struct DdaExtraTerms {
    static float PredatorTerm(const PredatorPowerInput& predator, const DdaTuning& tuning, DdaGameMode mode);
    static float PowerupSkillTerm(const PowerupSkillTreePowerInput& powerup, const DdaTuning& tuning, DdaGameMode mode);
};

// Pass towers mapped with the same tuning, or the exclusions and weights may disagree.
struct DdaPowerModel {
    static float Compute(DdaGameMode mode, std::span<const TowerPowerInput> towers, const PredatorPowerInput& predator,
                         const PowerupSkillTreePowerInput& powerup, const DdaTuning& tuning = DdaTuning::Active());
};

}  // namespace game
