/*
 * Works out tower figures from authored numbers, with no access to game state. Base stats go
 * through LevelScale and then FoldSkillTreeStat, while slow, stun and ricochet settings are
 * filtered for unusable values and then capped or given a default. Only the cooldown gate
 * remembers anything between calls.
 */
#include "core/units/logic/tower_stat_rules.h"

#include <algorithm>
#include <cmath>

#include "base/math.h"

namespace game {
namespace {

// Both turn a NaN away too.
float PositiveOrZero(float value) {
    return value > 0 ? value : 0;
}

// Unlike PositiveOrZero, this rejects infinity too, so an endless duration becomes the fallback.
float PositiveFiniteOr(float value, float fallback) {
    return value > 0 && std::isfinite(value) ? value : fallback;
}

}  // namespace

// One step a level, so that every level gives the same figure on every device. A stat that has stopped changing (0,
// or grown past the largest float) is done: a level read from a damaged save may be two billion.
float BrekTowerStatMath::LevelScale(float baseStat, int level) {
    // Level 1 or below leaves the stat alone; level 3 multiplies twice, so 100 becomes 108.16.
    for (int reached = 1; reached < level && std::isfinite(baseStat) && baseStat != 0; ++reached) {
        baseStat *= LevelGrowthFactor;
    }
    return baseStat;
}

float BrekTowerStatMath::FoldSkillTreeStat(float scaledStat, std::span<const float> unlockedPercents,
                                           bool roundIncrement) {
    for (const float percent : unlockedPercents) {
        const float increment = scaledStat * (percent / 100);
        // Only the increment is rounded: 108.16 with 10 percent gains 11, not 10.816, and keeps
        // its own fraction.
        scaledStat += roundIncrement ? base::RoundHalfEven(increment) : increment;
    }
    return scaledStat;
}

bool BrekAttackSpeedDebuff::ProcCooldownGate::TryConsume(float now, float cooldown) {
    // A refusal leaves the stored time untouched, so repeated tries do not prolong the wait.
    if (!std::isfinite(now) || now < _nextProcTime) return false;
    _nextProcTime = now + PositiveOrZero(cooldown);
    return true;
}

float BrekAttackSpeedDebuff::ResolveSlowPercent(float authoredPercent) {
    return std::min(PositiveOrZero(authoredPercent), MaxSlowPercent);
}

float BrekAttackSpeedDebuff::ResolveDurationSeconds(float authoredValue) {
    return PositiveFiniteOr(authoredValue, DefaultDurationSeconds);
}

float BrekMovingSpeedDebuff::ResolveSlowPercent(float authoredPercent) {
    return std::min(PositiveOrZero(authoredPercent), MaxSlowPercent);
}

float BrekMovingSpeedDebuff::ResolveDurationSeconds(float authoredValue) {
    return PositiveFiniteOr(authoredValue, DefaultDurationSeconds);
}

float BrekMovingSpeedDebuff::ResolveTimeScale(float authoredPercent) {
    return 1 - ResolveSlowPercent(authoredPercent) / 100;
}

float BrekMeleeStunProc::ResolveChancePercent(float basePercent, float bonusPercent) {
    // A NaN base counts as 0 so that it cannot swallow the bonus. A negative base does count: -10
    // with a bonus of 25 gives 15.
    const float chance = (std::isnan(basePercent) ? 0 : basePercent) + PositiveOrZero(bonusPercent);
    return std::min(PositiveOrZero(chance), MaxChancePercent);
}

float BrekMeleeStunProc::ResolveStunDurationSeconds(float baseSeconds, float increaseDefaultStunDurationValue) {
    return PositiveOrZero(baseSeconds) + PositiveFiniteOr(increaseDefaultStunDurationValue, 0);
}

float BrekRicochetDamage::ResolveBouncePercent(float authoredPercent) {
    // Zero means the default here, not a harmless bounce.
    return std::min(PositiveFiniteOr(authoredPercent, DefaultBouncePercent), MaxBouncePercent);
}

float BrekRicochetDamage::DamageForHit(float directDamage, bool hasBounced, bool hasRicochetNode,
                                       float authoredPercent) {
    // A direct hit keeps its full damage even with the node.
    if (!hasBounced || !hasRicochetNode) return directDamage;
    return BouncedDamage(directDamage, ResolveBouncePercent(authoredPercent));
}

}  // namespace game
