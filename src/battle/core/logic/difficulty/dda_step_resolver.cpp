/*
 * Divides the player's power by the level's budget, then turns the ratio into a step and the step
 * into a health bonus.
 */
#include "battle/core/logic/difficulty/dda_step_resolver.h"

#include <algorithm>

namespace game {

DdaStepResult DdaStepResolver::Resolve(float playerPower, int level, DdaGameMode mode, const DdaTuning& tuning) {
    DdaStepResult result{.Budget = Budget(level, mode, tuning)};
    if (playerPower <= 0 || result.Budget <= 0) return result;
    result.Ratio = playerPower / result.Budget;
    // An excluded level still reports its budget and ratio, but stays at step 0.
    if (tuning.IsExcludedLevel(level)) return result;
    result.Step = StepForRatio(result.Ratio, tuning);
    result.HpPercent = tuning.HpPercentForStep(result.Step);
    return result;
}

float DdaStepResolver::Budget(int level, DdaGameMode mode, const DdaTuning& tuning) {
    return tuning.BudgetBaseFor(mode) * tuning.BandMultiplier(level);
}

int DdaStepResolver::StepForRatio(float ratio, const DdaTuning& tuning) {
    const int step = ratio >= tuning.RatioStep2Threshold ? 2 : ratio >= tuning.RatioStep1Threshold ? 1 : 0;
    // A cap of 1 lowers step 2 to 1; a negative cap counts as 0.
    return std::min(step, std::max(tuning.StepCap, 0));
}

}  // namespace game
