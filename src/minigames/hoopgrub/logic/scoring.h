// The states of a Hoopgrub run, the count of its grades, and the break lap's tapping challenge.
#pragma once

#include <map>
#include <optional>

#include "minigames/hoopgrub/logic/laps.h"

namespace game::hoopgrub {

NAMED_ENUM(State, None, Prepare, Running, Pause, ChangingStage, Ending, End, BreakLap, Idle);

// How often each grade was counted in this run.
class ScoreCalculator {
public:
    void UpdateScore(Score score) { ++_counts[score]; }
    void ClearScore() { _counts.clear(); }
    int operator[](Score score) const;
    int Points() const;  // Miss counts for nothing

private:
    std::map<Score, int> _counts;
};

// The tapping challenge between lap settings. Taps closer than 0.15 s count once; the outcome comes once.
class BreakLap {
public:
    static constexpr float kMinTapGap = 0.15f;

    void Open(BreakLapData data);
    // One frame; `tapped` when the player tapped in it. Returns the outcome on the frame it is reached.
    std::optional<bool> Update(float dt, bool tapped);
    float Fill() const { return _data.requiredTap > 0 ? float(_currentTap) / float(_data.requiredTap) : 1; }
    int Taps() const { return _currentTap; }
    float TimeLeft() const { return _data.validTime - _countValid; }
    bool Finished() const { return _finished; }

private:
    BreakLapData _data;
    int _currentTap = 0;
    float _countValid = 0, _checkHit = 0;
    bool _finished = true;
};

}  // namespace game::hoopgrub
