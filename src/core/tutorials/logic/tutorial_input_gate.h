// A short lock on the tutorial's taps, so that a tap meant for one step does not land on the next. Times are seconds
// of the unscaled clock; a clock that went back unlocks.
#pragma once

namespace game {

class TutorialInputGate {
public:
    static bool IsFinite(double value);

    void Arm(double now, double seconds);  // never shortens a longer lock
    bool IsLocked(double now);
    void Reset() { _lockedUntil = _lastArmedAt = 0; }
    double LockedUntil() const { return _lockedUntil; }

private:
    double _lockedUntil = 0;
    double _lastArmedAt = 0;
};

}  // namespace game
