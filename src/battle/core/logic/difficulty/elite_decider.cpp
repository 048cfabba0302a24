/*
 * Decides whether a spawning pest becomes an elite and with which multipliers. Arm sets the odds
 * and the slot limit before any spawn is rolled. RollForSpawn then checks eligibility, the roll
 * and a free slot in that order, and only afterwards picks the affix and builds the verdict. The
 * slot count lives in the state, so each verdict that reserved a slot must be matched by one
 * ReleaseSlot.
 */
#include "battle/core/logic/difficulty/elite_decider.h"

#include "base/global.h"
#include "base/math.h"
#include "base/random.h"

namespace game {

EliteRuntimeState& EliteRuntimeState::Session() {
    return base::Global<EliteRuntimeState>();
}

float EliteRuntimeState::DefaultRoll() {
    return base::Random().Value();
}

// Forgets the slots already taken, so it belongs before the first spawn. ArmedLevel and RollSource
// are left alone.
void EliteRuntimeState::Arm(float resolvedChance, int resolvedMaxConcurrent) {
    ResolvedChance = std::max(resolvedChance, 0.0f);
    ResolvedMaxConcurrent = std::max(resolvedMaxConcurrent, 0);
    ActiveEliteCount = 0;
}

bool EliteRuntimeState::TryReserveSlot() {
    if (ActiveEliteCount >= ResolvedMaxConcurrent) return false;
    ++ActiveEliteCount;
    return true;
}

void EliteRuntimeState::ReleaseSlot() {
    // The floor keeps a surplus release from making the count negative, which would let in more
    // elites than the limit.
    ActiveEliteCount = std::max(ActiveEliteCount - 1, 0);
}

// The first wave is barred on ordinary levels, and StartLevel applies to boss levels as well.
bool EliteDecider::IsEligible(bool isObstacleType, int waveIndex, int level, const EliteTuning& tuning) {
    if (isObstacleType) return false;
    // A boss level never gets past its first wave.
    if (waveIndex == 0 && !tuning.IsBossLevel(level)) return false;
    return level >= tuning.StartLevel;
}

EliteVerdict EliteDecider::RollForSpawn(bool isObstacleType, std::string_view enemyCode, int waveIndex, int level,
                                        float rollValue, float affixRollValue, bool isRanged, EliteRuntimeState& state,
                                        const EliteTuning& tuning) {
    // The comparison is strict, so a chance of 0 fails even on a roll of 0.
    const bool isLucky = IsEligible(isObstacleType, waveIndex, level, tuning) && rollValue < state.ResolvedChance;
    // Reserving comes last because it changes the count: a pest that lost its roll must not use up
    // a slot.
    if (!isLucky || !state.TryReserveSlot()) return EliteVerdict::NotElite();
    const EliteAffix affix = SelectAffix(affixRollValue, isRanged, tuning);
    return BuildVerdictForAffix(affix, isObstacleType, enemyCode, level, isRanged, true, tuning);
}

EliteAffix EliteDecider::SelectAffix(float rollValue, bool isRanged, const EliteTuning& tuning) {
    // Holds even if Berserker has a weight of 0, as the weights are not consulted.
    if (isRanged && tuning.RangedElitesBerserkerOnly) return EliteAffix::Berserker;
    float sum = 0;
    for (const float weight : tuning.AffixWeights) sum += std::max(weight, 0.0f);

    // With weights 40, 20, 20, 20 a roll of 0.5 marks 50, which lies beyond 40 but before 60, so
    // Juggernaut is chosen.
    const float mark = sum * base::Clamp01(rollValue);
    EliteAffix affix = EliteAffix::Standard;
    float passed = 0;
    for (size_t i = 0; i < tuning.AffixWeights.size(); ++i) {
        if (tuning.AffixWeights[i] <= 0) continue;
        // Set before the test, so that a roll of 1, whose mark no running sum exceeds, still ends
        // on the last affix with a weight. With no positive weight the answer stays Standard.
        affix = static_cast<EliteAffix>(i);
        passed += tuning.AffixWeights[i];
        if (mark < passed) break;
    }
    return affix;
}

// Neither rolls nor reserves: reservesSlot is merely recorded, so a caller passing true must
// already hold a slot.
EliteVerdict EliteDecider::BuildVerdictForAffix(EliteAffix affix, bool isObstacleType, std::string_view enemyCode,
                                                int level, bool isRanged, bool reservesSlot,
                                                const EliteTuning& tuning) {
    const bool isFaster = SpeedBuffApplies(isObstacleType, enemyCode, level, tuning);
    return {.IsElite = true,
            .Affix = affix,
            .HpMult = tuning.EffectiveHpMultForAffix(affix),
            .DmgMult = tuning.EffectiveDmgMultForAffix(affix),
            .SpeedMult = isFaster ? tuning.EffectiveSpeedMultForAffix(affix) : 1,
            .ScaleMult = tuning.ScaleMultForAffix(affix, isRanged),
            .AttackIntervalMult = tuning.AttackIntervalMultForAffix(affix),
            .ReservedSlot = reservesSlot};
}

// When this is false the speed multiplier is 1, which also spares the pest a slowing affix such as
// Juggernaut's 0.85.
bool EliteDecider::SpeedBuffApplies(bool isObstacleType, std::string_view enemyCode, int level,
                                    const EliteTuning& tuning) {
    return !isObstacleType && !(tuning.IsSpeedBuffDenied(enemyCode) && level < tuning.SpeedBuffEarlyBandCeiling);
}

float EliteDecider::ApplySpeed(float baseMovingSpeed, float speedMult) {
    // At 2 seconds a step, a multiplier of 2 gives 1 second. A multiplier of 0 or less leaves the
    // speed unchanged.
    return speedMult > 0 ? baseMovingSpeed / speedMult : baseMovingSpeed;
}

}  // namespace game
