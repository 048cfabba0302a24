/*
 * Turns elapsed time into whole points of health to take. Tick advances the clock and bills each
 * completed second through Bill, which carries fractions forward. Billed time and delivered health
 * are running totals, so one long tick catches up on several seconds.
 */
#include "battle/core/logic/difficulty/tower_disable_drain.h"

#include <algorithm>
#include <cmath>

#include "base/global.h"
#include "base/math.h"

namespace game {

BossDisableDrainTuning& BossDisableDrainTuning::Active() {
    return base::Global<BossDisableDrainTuning>();
}

TowerDisableDrain::TowerDisableDrain(float ratePercentPerSecond, float durationSeconds)
    : _rate(std::max(ratePercentPerSecond, 0.0f)), _duration(std::max(durationSeconds, 0.0f)), _remaining(_duration) {}

int TowerDisableDrain::Tick(float deltaTime, float currentEffectiveMaxHp) {
    if (deltaTime <= 0 || IsFinished()) return 0;
    _remaining -= std::min(deltaTime, _remaining);
    if (_remaining < BoundaryEpsilon) _remaining = 0;
    // Time has already passed, but its seconds stay unbilled; a later tick can still bill them if
    // the drain is running.
    if (currentEffectiveMaxHp <= 0) return 0;

    // Only the last second may be billed in part.
    const float billable = IsFinished() ? _duration : std::floor(ElapsedSeconds() + BoundaryEpsilon);
    int hp = 0;
    while (billable - _billedSeconds > BoundaryEpsilon) {
        const float seconds = std::min(billable - _billedSeconds, TickIntervalSeconds);
        _billedSeconds += seconds;
        hp += Bill(seconds, currentEffectiveMaxHp);
    }
    return hp;
}

int TowerDisableDrain::Bill(float seconds, float maxHp) {
    if (seconds <= 0 || maxHp <= 0) return 0;
    _owedHp += _rate / 100.0 * seconds * maxHp;
    // Rounding the running total stops errors from piling up: at 2.5 a second the payments are 3,
    // 2 and 3, which make 8 for 7.5 owed.
    const int due = std::max(base::RoundHalfAway(_owedHp) - _deliveredHp, 0);
    _deliveredHp += due;
    return due;
}

int TowerDisableDrain::ExpectedTotalHp(float effectiveMaxHp) const {
    return effectiveMaxHp <= 0 ? 0 : base::RoundHalfAway(_rate / 100.0 * _duration * effectiveMaxHp);
}

}  // namespace game
