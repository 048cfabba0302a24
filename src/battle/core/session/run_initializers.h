// What is settled as a battle starts: how much tougher the pests are made for the strength that the player brings, and
// how likely an elite is.
#pragma once

#include "battle/core/logic/difficulty/dda_step_resolver.h"

namespace game {

namespace BrekDdaRunInitializer {
DdaStepResult ResolveForRun(int level);
// These two change nothing.
DdaRunBreakdown Compute(int level, DdaStepResult& result);
DdaRunBreakdown ComputeBreakdown(int level);
}  // namespace BrekDdaRunInitializer

namespace BrekEliteRunInitializer {
void ResolveForRun(int level);
}  // namespace BrekEliteRunInitializer

}  // namespace game
