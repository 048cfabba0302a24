/*
 * Plays a run as a small state machine stepped by Update. While Running it turns the circle, whose
 * lap callback chooses between another lap, the next setting, a break lap and the ending. A passed
 * break returns to Running after its banner; a lost one ends the run like a missed lap. The
 * break's delays, the ending and the losing music share the clock _count, so each of these phases
 * begins by setting it to 0.
 */
#include "minigames/hoopgrub/logic/round.h"

namespace game::hoopgrub {

int ScoreCalculator::operator[](Score score) const {
    // Finds without inserting, so a grade never counted reads 0 and the map stays unchanged.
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
    // The gap also runs from the opening, so a tap in the first 0.15 s is ignored. An ignored tap
    // does not restart the gap.
    if (tapped && _checkHit >= kMinTapGap) {
        _checkHit = 0;
        if (++_currentTap >= _data.requiredTap) {
            _finished = true;
            return true;
        }
    }
    // Tested after the tap, so the last tap needed still wins in the frame the time runs out.
    if (_countValid > _data.validTime) {
        _finished = true;
        return false;
    }
    return std::nullopt;
}

// ---- The run ----

Round::Round(LapTable table) : _chain(std::move(table)), _circle(_chain.DataIndex()) {
    // These callbacks hold this, so a Round has to stay where it was built. The outer functions
    // are read when called and can be assigned later.
    _circle.onPoint = [this](int index, bool hit, Score cached) {
        if (onPoint) onPoint(index, hit, cached);
    };
    _circle.onLap = [this](Score score) { OnLapGraded(score); };
    _circle.onIndexChange = [this] {
        if (onIndexChange) onIndexChange();
    };
}

void Round::Start(bool bonus) {
    _chain.Restart();
    _owedBreak = _chain.Current().breakLap;
    _circle.Reset();
    _circle.SetBonus(bonus);
    _scores.ClearScore();
    _countValid = 0;
    _elapsed = _count = 0;
    _banner = -1;
    _breakOpen = _skipped = _repeatAfterBanner = false;
    _outcome.reset();
    _state = State::Running;
}

TurningCircle::Window Round::Window() const {
    const LapData& lap = _chain.Current();
    return {lap.GlobalTimeScale(), lap.minDeviation, lap.maxDeviation};
}

void Round::Update(float dt, bool tapped) {
    if (_state == State::Running || _state == State::BreakLap) {
        _elapsed += dt;
        // A value of -1 means no banner. The release comes before the switch, so the circle can
        // move on in this same frame.
        if (_banner >= 0 && (_banner -= dt) <= 0) {
            _banner = -1;
            _circle.Release();
            if (std::exchange(_repeatAfterBanner, false) && _state == State::BreakLap) _state = State::Running;
        }
    }
    switch (_state) {
        case State::Running:
            _circle.Turn(dt, Window());
            // Turn may have graded the lap and left Running, and then the tap has no point to go
            // to.
            if (tapped && _state == State::Running) _circle.Tap(Window());
            break;
        case State::BreakLap:
            // Waits here for the repeated banner; the block above then returns to Running.
            if (_repeatAfterBanner) break;
            _count += dt;
            if (!_breakOpen) {
                if (_count < kBreakLapDelay) break;
                _breakOpen = true;
                const BreakLapData data = *_owedBreak;
                _owedBreak.reset();
                _break.Open(data);
                _count = 0;
                if (onBreakLapOpen) onBreakLapOpen(data);
                break;
            }
            if (!_outcome) {
                _outcome = _break.Update(dt, tapped);
                if (!_outcome) break;
                _count = 0;
                if (onBreakLapOutcome) onBreakLapOutcome(*_outcome);
                break;
            }
            if (_count < kOutcomeDelay) break;
            _breakOpen = false;
            // Empties _outcome while testing the bool it held. A lost break shows the Miss banner
            // but adds nothing to the counts.
            if (!*std::exchange(_outcome, std::nullopt)) {
                _circle.Stop(true);
                if (onLap) onLap(Score::Miss);
                Fail();
                break;
            }
            // Passed: the next lap setting, and the last grade counted once more once its banner has shown.
            CheckUpdateLap(true);
            _circle.Stop(true);
            if (onLap) onLap(_circle.Cached());
            _banner = TurningCircle::kBannerSeconds;
            _repeatAfterBanner = true;
            CountGrade(_circle.Cached());
            break;
        case State::Ending:
            if ((_count += dt) > kEndingSeconds) {
                _count = 0;
                _state = State::End;
                if (onSkipOffered) onSkipOffered();
            }
            break;
        case State::End:
            if ((_count += dt) >= _endMusic - kEndMusicMargin) Skip();
            break;
        default: break;
    }
}

void Round::OnLapGraded(Score score) {
    if (onLap) onLap(score);
    _banner = TurningCircle::kBannerSeconds;
    // Has to run before Fail, whose Ending state must replace a BreakLap set here. A missed lap
    // therefore never opens the break it owes.
    CheckUpdateLap(false);
    if (score == Score::Miss) return Fail();
    CountGrade(score);
}

void Round::CountGrade(Score counted) {
    _scores.UpdateScore(counted);
    if (onScore) onScore(counted);
}

void Round::CheckUpdateLap(bool forceNextLap) {
    if (!forceNextLap) {
        // With numOfLaps 2 the first grade stops here; the second goes to the owed break, or to
        // the next setting if none is owed. The chain stays put until the break is passed.
        if (++_countValid < _chain.Current().numOfLaps) return;
        if (_owedBreak) {
            _countValid = 0;
            _state = State::BreakLap;
            _count = 0;
            _breakOpen = false;
            _outcome.reset();
            return;
        }
    }
    _countValid = 0;
    _chain.Advance();
    _owedBreak = _chain.Current().breakLap;
}

void Round::Fail() {
    // With the banner dropped, Release is not called and the circle stays stopped.
    _banner = -1;
    _state = State::Ending;
    _count = 0;
    if (onFailed) onFailed();
}

void Round::Skip() {
    // Serves both the button and the music's end. Leaving End first means that onResult is raised
    // once.
    if (_state != State::End || std::exchange(_skipped, true)) return;
    _state = State::Idle;
    if (onResult) onResult();
}

}  // namespace game::hoopgrub
