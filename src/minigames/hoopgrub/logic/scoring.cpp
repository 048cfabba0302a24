/*
 * Adds up a run's grades into points and judges the break lap, which Open arms and Update then
 * steps frame by frame until the taps or the clock decide it.
 */
#include "minigames/hoopgrub/logic/scoring.h"

namespace game::hoopgrub {

int ScoreCalculator::operator[](Score score) const {
    const auto found = _counts.find(score);
    return found == _counts.end() ? 0 : found->second;
}

int ScoreCalculator::Points() const {
    int points = 0;
    for (const auto& [score, count] : _counts) points += PointsOf(score) * count;
    return points;
}

// ---- The break lap ----

void BreakLap::Open(BreakLapData data) {
    _data = data;
    _currentTap = 0;
    _countValid = _checkHit = 0;
    _finished = false;
}

std::optional<bool> BreakLap::Update(float dt, bool tapped) {
    if (_finished) return std::nullopt;
    _countValid += dt;
    _checkHit += dt;
    // Taps come before the clock, so a deciding tap still wins on the frame the time runs out.
    if (tapped && _checkHit >= kMinTapGap) {
        _checkHit = 0;
        if (++_currentTap >= _data.requiredTap) {
            _finished = true;
            return true;
        }
    }
    if (_countValid > _data.validTime) {
        _finished = true;
        return false;
    }
    return std::nullopt;
}

}  // namespace game::hoopgrub
