/*
 * Combines the target bonus, the current wave and an outside factor into one multiplier for enemy
 * health.
 */
#include "battle/core/logic/difficulty/dda_runtime_state.h"

#include <algorithm>

#include "base/global.h"
#include "battle/core/logic/difficulty/dda_tuning.h"

namespace game {

float DdaHpRamp::Multiplier(float targetHpPercent, int waveIndex, int smoothingWaves) {
    if (targetHpPercent <= 0) return 1;
    const float wavesBegun = std::max(waveIndex, 0) + 1.0f;
    // With a target of 0.2 over 4 waves, index 0 gives 1.05 and index 3 onward 1.2. Below one
    // smoothing wave the full bonus applies at once, which also avoids dividing by zero.
    const float ramp = smoothingWaves < 1 ? 1 : std::min(wavesBegun / smoothingWaves, 1.0f);
    return 1 + targetHpPercent * ramp;
}

DdaRuntimeState& DdaRuntimeState::Session() {
    return base::Global<DdaRuntimeState>();
}

void DdaRuntimeState::SetTargetHpPercent(float targetHpPercent) {
    TargetHpPercent = std::max(targetHpPercent, 0.0f);
    HasResolved = true;
}

float DdaRuntimeState::CurrentEnemyHpMultiplier() const {
    return DdaHpRamp::Multiplier(TargetHpPercent, CurrentWaveIndex, DdaTuning::Active().SmoothingWaves) *
           ExternalHpMultiplier;
}

}  // namespace game
