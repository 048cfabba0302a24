/*
 * Judges taps against a falling angle and grades every four decided points as a lap. Turn moves
 * the circle, misses a point whose window has gone by and makes the next one current. A tap goes
 * through the same Judge, which passes its verdict to Grade. The fourth verdict stops the circle
 * until it is released or reset.
 */
#include "minigames/hoopgrub/logic/circle.h"

#include <cmath>

namespace game::hoopgrub {

// The angle falls as the circle turns, so points 0 to 3 lie at 0, 270, 180 and 90.
float TurningCircle::Target(int index) {
    return std::floor(std::fmod(360 - kRotationSpeed * static_cast<float>(index) + 360, 360));
}

void TurningCircle::Reset() {
    _angle = 0;
    _indexPassed = _currentIndexHit = _rotateIndex = _point = _perfectStreak = 0;
    _isClicked = _forceStop = _isLastPoint = false;
    _cachedScore = Score::Normal;
}

float TurningCircle::Reading() const {
    // Just past the top the angle wraps to 350, say; read as -10 it compares correctly with target
    // 0.
    return _isLastPoint && _angle > 180 ? _angle - 360 : _angle;
}

void TurningCircle::Turn(float dt, const Window& window) {
    if (_forceStop) return;
    const int r = _rotateIndex, h = _currentIndexHit;
    // The one-frame start of every lap: nothing turns, the first point is waited for.
    const bool starting = r == 0 && h == 0 && (Read() <= 3 || !_isLastPoint);
    if (!starting) {
        _angle = std::fmod(_angle - kRotationSpeed * dt * window.timeScale, 360.0f);
        if (_angle < 0) _angle += 360;
        if (_currentIndexHit == 0 && _rotateIndex != 0 && _isLastPoint) {
            if (Read() <= _data.degreeCheckHitFromLastPoint) Judge(true, window);
        } else if (Read() < Target(h) - window.maxDeviation) {
            Judge(true, window);
        }
        // With the default lead of 45, point 1 becomes current below 315. The last point has no
        // successor here; its verdict ends the lap.
        if (_forceStop || _isLastPoint || !(Read() < Target(r) + _data.degreeCheckChangeIndex)) return;
        _isClicked = false;
        _currentIndexHit = (_currentIndexHit + 1) % kMaxIndex;
        if (onIndexChange) onIndexChange();
        if (_currentIndexHit == 0) {
            _isLastPoint = _rotateIndex == 0;
            if (_rotateIndex == 0) return;
        } else {
            _isLastPoint = false;
        }
    }
    _rotateIndex = (_rotateIndex + 1) % kMaxIndex;
}

void TurningCircle::Judge(bool force, const Window& window) {
    // One verdict per point: a tap outside the window spends it as a miss. With deviations of 20,
    // point 1 is hit from 290 down to 250.
    if (_forceStop || _isClicked || (!_isLastPoint && _currentIndexHit == 0)) return;
    _isClicked = true;
    const float target = Target(_currentIndexHit), angle = Read();
    const bool hit = !force && angle <= target + window.maxDeviation && angle >= target - window.minDeviation;
    if (onPoint) onPoint(_currentIndexHit, hit, _cachedScore);
    Grade(hit);
}

void TurningCircle::Grade(bool hit) {
    if (hit) ++_point;
    if (++_indexPassed < kMaxIndex) return;
    _forceStop = true;
    const Score grade = _point < 2    ? Score::Miss
                        : _point == 2 ? Score::Good
                        : _point == 3 ? Score::Great
                                      : Score::Perfect;
    // The fourth Perfect lap in a row becomes Unstoppable.
    _perfectStreak = grade == Score::Perfect ? _perfectStreak + 1 : 0;
    Score score = grade;
    if (takeBonus && takeBonus()) {
        // The start bonus makes the first graded lap Unstoppable whatever it was, a miss included.
        _perfectStreak = 4;
        score = Score::Unstoppable;
    } else if (_perfectStreak > 3) {
        score = Score::Unstoppable;
    }
    _cachedScore = score;
    _currentIndexHit = _rotateIndex = 0;
    _angle = 0;
    _point = _indexPassed = 0;
    // Raised last, when the counters are already clear for the next lap.
    if (onLap) onLap(score);
}

void TurningCircle::Release() {
    // Without this the next Turn could not rely on its starting branch, which steps _rotateIndex
    // to 1.
    _isLastPoint = false;
    _forceStop = false;
}

}  // namespace game::hoopgrub
