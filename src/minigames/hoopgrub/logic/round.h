// One Hoopgrub run, from the count-down's end to its result: laps on the turning circle, the lap chain with its
// break laps, the grade counts and score, and the missed lap that ends it. The scene feeds it frames and taps and
// shows what it raises; the shared mini-game flow around it owns the start bonus, the pause and the report.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "minigames/hoopgrub/logic/circle.h"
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

class Round {
public:
    static constexpr float kEndingSeconds = 1.5f;  // the thrower cries before Skip shows
    static constexpr float kBreakLapDelay = 0.1f;  // before the break lap's panel opens
    static constexpr float kOutcomeDelay = 0.1f;   // a break lap's outcome shows this long before it counts
    static constexpr float kEndMusicMargin = 2;    // the result comes this long before the losing music ends

    // What the scene shows. A point decided; a lap graded (also a break lap's repeated grade); a break lap opened
    // and decided; the miss; Skip offered; the result due.
    std::function<void(int index, bool hit, Score cached)> onPoint;
    std::function<void(Score score)> onLap;
    std::function<void(Score score)> onScore;
    std::function<void(const BreakLapData&)> onBreakLapOpen;
    std::function<void(bool passed)> onBreakLapOutcome;
    std::function<void()> onIndexChange, onFailed, onSkipOffered, onResult;

    explicit Round(LapTable table);

    // A new run at the default lap; `bonus` makes its first graded lap Unstoppable.
    void Start(bool bonus);
    void Update(float dt, bool tapped);
    void Skip();  // the result, once, from End
    void SetEndMusicSeconds(float seconds) { _endMusic = seconds; }

    State Current() const { return _state; }
    // The shared pause may stop the run only while it plays; not once the missed lap has asked for its end.
    bool CanPause() const { return _state == State::Running; }
    bool Visible() const { return _chain.Current().visible; }
    float Elapsed() const { return _elapsed; }
    int Points() const { return _scores.Points(); }
    int Count(Score score) const { return _scores[score]; }
    const TurningCircle& Circle() const { return _circle; }
    const BreakLap& Break() const { return _break; }
    const LapData& Lap() const { return _chain.Current(); }

private:
    TurningCircle::Window Window() const;
    void OnLapGraded(Score score);
    void CheckUpdateLap(bool forceNextLap);
    void CountGrade(Score counted);
    void Fail();

    LapChain _chain;
    TurningCircle _circle;
    BreakLap _break;
    ScoreCalculator _scores;
    State _state = State::Idle;
    std::optional<BreakLapData> _owedBreak;
    std::optional<bool> _outcome;
    int _countValid = 0;
    float _elapsed = 0, _count = 0, _banner = -1, _endMusic = 0;
    bool _breakOpen = false, _skipped = false, _repeatAfterBanner = false;
};

}  // namespace game::hoopgrub
