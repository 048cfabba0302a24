/*
 * Moves tweens and sequences through time, once a frame. Step adds the frame's time to the age
 * and, past the delay, passes the remaining time through RunTo to AdvanceTo, which starts the
 * timeline, plays out each loop passed, shows the current position and finishes at the end. Show
 * either calls the tween's step or moves a sequence's children, which go through the same
 * AdvanceTo and RewindTo. An adopted child is therefore driven by its parent alone, and leaves the
 * running list.
 */
#include "engine/tween/timeline.h"

#include "base/global.h"
#include "base/log.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

// Sixty frames must make a second although a sixtieth is no exact float.
constexpr double kTimeSlack = 1e-5;

struct Timelines {
    std::vector<std::shared_ptr<Timeline>> running;
};

void StepTimelines() {
    auto& running = RunningTimelines();
    // Those that callbacks make begin with the next frame.
    for (size_t i = 0, count = running.size(); i < count; ++i) running[i]->Step();
    std::erase_if(running, [](const auto& timeline) { return timeline->HasEnded() || timeline->IsAdopted(); });
}

const FrameSystem kTweenSystem(Phase::Tweens, &StepTimelines);

}  // namespace

std::vector<std::shared_ptr<Timeline>>& RunningTimelines() {
    return base::Global<Timelines>().running;
}

Timeline::Timeline(Owner target, float seconds, std::function<TweenStep()> begin, std::source_location place)
    : target(target), _begin(std::move(begin)), _place(place), _duration(seconds > 0 ? seconds : 0) {}

void Timeline::Adopt(double atSeconds, std::shared_ptr<Timeline> child) {
    if (child->_adopted || child->_started) throw std::logic_error("a sequence takes only tweens that are new");
    if (child->loops == kForever) throw std::logic_error("an endless tween cannot be part of a sequence");

    child->_adopted = true;
    // The delay becomes part of the starting time here, so changing it later has no effect. A
    // child put at 1 with a delay of 0.5 and two loops of 1 second starts at 1.5 and stretches the
    // sequence to 3.5.
    const double at = std::max(atSeconds, 0.0) + child->delay;
    _duration = std::max(_duration, at + child->TotalDuration());
    // Looks for a strictly later start, so children that start together keep the order in which
    // they were added.
    const auto later = std::find_if(_children.begin(), _children.end(), [at](const Child& c) { return c.at > at; });
    _children.insert(later, {at, std::move(child)});
}

void Timeline::Step() {
    if (_ended || _adopted) return;
    if (!IsActive()) return Kill();

    const float seconds = DeltaTime(clock) * timeScale;
    if (paused || seconds <= 0) return;
    _age += seconds;
    if (_age + kTimeSlack >= delay) RunTo(std::max(_age - delay, 0.0));
}

void Timeline::Complete() {
    if (IsActive() && !_adopted && loops != kForever) RunTo(TotalDuration());
}

void Timeline::Kill() {
    if (!std::exchange(_ended, true)) Call(onKill);
}

double Timeline::TotalDuration() const {
    return loops == kForever ? std::numeric_limits<double>::infinity() : _duration * loops;
}

int Timeline::LoopAt(double time) const {
    if (_duration <= 0) return std::max(loops - 1, 0);
    const int loop = base::FloorToInt((time + kTimeSlack) / _duration);
    // Capped so that the very end belongs to the last loop: three loops of 2 seconds at time 6
    // give loop 2, shown at its end, and not the start of a fourth.
    return loops == kForever ? loop : std::min(loop, loops - 1);
}

float Timeline::Progress(double timeInLoop) const {
    const bool atEnd = timeInLoop + kTimeSlack >= _duration;
    const float share = atEnd ? 1 : static_cast<float>(std::max(timeInLoop, 0.0) / _duration);
    const float t = IsBackwards() ? 1 - share : share;
    return curve ? curve(t) : Eased(ease, t, overshoot);
}

// A tween that throws would throw in every frame, so it is reported once and stopped.
void Timeline::RunTo(double time) {
    if (!base::Guarded(_place, [&] { AdvanceTo(time); })) Kill();
}

// Any callback may kill the tween or destroy its target, hence the checks between them.
void Timeline::AdvanceTo(double time) {
    if (_finished || !IsActive()) return;
    if (!std::exchange(_started, true)) {
        Call(onStart);
        if (!IsActive()) return;
        // Runs at the first advance, after the delay and onStart, so it sees the state of that
        // moment. Later loops and rewinds reuse the step.
        if (_begin) _step = _begin();
    }

    _elapsed = std::min(time, TotalDuration());
    // A long frame skips no loop: going from 0.9 to 2.3 with loops of 1 second shows the ends of
    // loops 0 and 1, with onLoop after each, and then 0.3 of loop 2.
    while (_loop < LoopAt(_elapsed)) {
        Show(_duration);
        if (IsActive()) Call(onLoop);
        if (!IsActive()) return;
        ++_loop;
        // Any negative position puts all children before their start, ready to play again. A Yoyo
        // loop instead runs them backwards through Show.
        if (loopType != LoopType::Yoyo) RewindChildren(-1);
    }

    Show(_elapsed - _loop * _duration);
    if (IsActive()) Call(onUpdate);
    if (IsActive() && time + kTimeSlack >= TotalDuration()) Finish();
}

void Timeline::RewindTo(double time) {
    // Nothing to take back: it has not begun, was already rewound to before its start, or has not
    // come as far as this time.
    if (_elapsed < 0 || time > _elapsed || !IsActive()) return;

    const double shown = std::max(time, 0.0);
    _elapsed = time;
    _finished = false;
    _loop = LoopAt(shown);
    const float progress = Progress(shown - _loop * _duration);
    if (_step) _step(progress);
    RewindChildren(time < 0 ? time : progress * _duration);
}

void Timeline::Show(double timeInLoop) {
    const float progress = Progress(timeInLoop);
    if (_step) {
        _step(loopType == LoopType::Incremental ? progress + static_cast<float>(_loop) : progress);
    } else if (IsBackwards()) {
        RewindChildren(progress * _duration);
    } else {
        AdvanceChildren(progress * _duration);
    }
}

void Timeline::AdvanceChildren(double position) {
    for (size_t i = 0; i < _children.size() && IsActive(); ++i) {
        const double time = position - _children[i].at;
        // Children are sorted by start, so none after this one is due either.
        if (time + kTimeSlack < 0) return;
        _children[i].timeline->AdvanceTo(std::max(time, 0.0));
    }
}

// Last to first, so that where two steps move the same thing the earlier has the last word.
void Timeline::RewindChildren(double position) {
    for (size_t i = _children.size(); i-- > 0;) _children[i].timeline->RewindTo(position - _children[i].at);
}

void Timeline::Finish() {
    _finished = true;
    // An adopted child stays active, since its sequence may rewind and replay it. Any other
    // timeline counts as ended before its last callbacks, so a Kill from within them does not call
    // onKill again.
    _ended = !_adopted;
    Call(onLoop);
    Call(onComplete);
    if (_ended) Call(onKill);
}

void Timeline::Call(const Callback& callback) const {
    if (!callback.call || !callback.owner.IsAlive()) return;
    const Action call = callback.call;  // it may replace itself
    base::Guarded(_place, call);
}

}  // namespace engine
