/*
 * Keeps the end of a lock and the time of its last arming, which shows when the clock has gone
 * back.
 */
#include "core/tutorials/logic/tutorial_input_gate.h"

#include <algorithm>
#include <cmath>

namespace game {

bool TutorialInputGate::IsFinite(double value) {
    return std::isfinite(value);
}

void TutorialInputGate::Arm(double now, double seconds) {
    if (!IsFinite(now) || !IsFinite(seconds) || seconds <= 0) return;
    // After Arm(100, 2), Arm(5, 1) must lock until 6; without this the maximum would keep 102.
    if (now < _lastArmedAt) _lockedUntil = 0;
    _lastArmedAt = now;
    _lockedUntil = std::max(_lockedUntil, now + seconds);
}

bool TutorialInputGate::IsLocked(double now) {
    if (!IsFinite(now)) return false;
    if (now < _lastArmedAt) {
        Reset();
        return false;
    }
    return now < _lockedUntil;
}

}  // namespace game
