/*
 * Reduces a roster to weighted levels and unlock counts, then adds predator and power-up terms
 * where the tuning applies them to the mode. Mapping comes first, as it is the step that drops
 * excluded towers. The mode then decides whether towers are summed or averaged, and the extra
 * terms branch on the same test. Nothing is stored between calls.
 */
#include "battle/core/logic/difficulty/player_power.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kBranchCount = 3;

}  // namespace

std::vector<TowerPowerInput> DdaRosterMapper::Map(std::span<const RosterTowerData> roster, const DdaTuning& tuning) {
    std::vector<TowerPowerInput> inputs;
    for (const RosterTowerData& tower : roster) {
        if (tuning.IsExcluded(tower.TowerCode)) continue;
        inputs.push_back(
            {tower.Level, tower.AttackUnlockedCount, tower.DefenseUnlockedCount, tower.SupportUnlockedCount});
    }
    return inputs;
}

float PlayerPowerCalculator::PowerPerTower(const TowerPowerInput& tower, const DdaTuning& tuning) {
    // Negative inputs count as 0, so bad data in one field can't eat into the others.
    return tuning.CLevel * std::max(tower.Level, 0) + tuning.CAttack * std::max(tower.AttackUnlocked, 0) +
           tuning.CDefense * std::max(tower.DefenseUnlocked, 0) + tuning.CSupport * std::max(tower.SupportUnlocked, 0);
}

float PlayerPowerCalculator::Compute(std::span<const TowerPowerInput> towers, const DdaTuning& tuning) {
    float sum = 0;
    for (const TowerPowerInput& tower : towers) sum += PowerPerTower(tower, tuning);
    return sum;
}

float PlayerPowerCalculator::ComputeMean(std::span<const TowerPowerInput> towers, const DdaTuning& tuning) {
    // The divisor is the number of towers passed in, so towers dropped by the mapper don't pull
    // the mean down.
    return towers.empty() ? 0 : Compute(towers, tuning) / towers.size();
}

float DdaExtraTerms::PredatorTerm(const PredatorPowerInput& predator, const DdaTuning& tuning, DdaGameMode mode) {
    // Here the levels are averaged over the branches, locked ones included: a sum of 6 counts as
    // 2.
    if (UsesAverageAggregation(mode)) return tuning.CPredator * std::max(predator.SumBranchLevels, 0) / kBranchCount;
    return tuning.CPredator * std::max(predator.UnlockedBranchCount, 0);
}

float DdaExtraTerms::PowerupSkillTerm(const PowerupSkillTreePowerInput& powerup, const DdaTuning& tuning,
                                      DdaGameMode mode) {
    const float total = tuning.CPowerupSkill * std::max(powerup.TotalNodeScore, 0.0f);
    if (!UsesAverageAggregation(mode)) return total;
    // With nothing brought the term is 0 whatever the score, which also avoids dividing by zero. A
    // total of 12 over 3 brought gives 4.
    return powerup.BroughtCount < 1 ? 0 : total / powerup.BroughtCount;
}

float DdaPowerModel::Compute(DdaGameMode mode, std::span<const TowerPowerInput> towers,
                             const PredatorPowerInput& predator, const PowerupSkillTreePowerInput& powerup,
                             const DdaTuning& tuning) {
    float power = UsesAverageAggregation(mode) ? PlayerPowerCalculator::ComputeMean(towers, tuning)
                                               : PlayerPowerCalculator::Compute(towers, tuning);
    if (tuning.PredatorAppliesToMode(mode)) power += DdaExtraTerms::PredatorTerm(predator, tuning, mode);
    if (tuning.PowerupSkillAppliesToMode(mode)) power += DdaExtraTerms::PowerupSkillTerm(powerup, tuning, mode);
    return power;
}

}  // namespace game
