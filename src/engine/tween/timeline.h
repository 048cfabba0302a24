// What a Tween handle points at: one tween or sequence, and how it moves through time. Private to this folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class Timeline {
public:
    struct Callback {
        Owner owner = nullptr;
        Action call;
    };

    // Without `begin` it is a sequence.
    Timeline(Owner target, float seconds, std::function<TweenStep()> begin, std::source_location place);

    // ---- Settings ----
    Owner target;
    std::optional<Owner> owner;
    std::string id;
    Ease ease = Ease::Linear;
    float overshoot = kDefaultOvershoot;
    std::function<float(float)> curve;  // replaces the ease
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Game;
    float timeScale = 1;
    bool paused = false;
    Callback onStart, onUpdate, onLoop, onComplete, onKill;

    // ---- Building a sequence ----
    void Adopt(double atSeconds, std::shared_ptr<Timeline> child);
    void Extend(double seconds) { _duration += seconds; }
    double lastAppendedAt = 0;

    // ---- Running ----
    void Step();  // one frame of its clock
    void Complete();
    void Kill();

    bool IsActive() const { return !_ended && target.IsAlive() && (!owner || owner->IsAlive()); }
    bool HasEnded() const { return _ended; }
    bool IsAdopted() const { return _adopted; }
    double Elapsed() const { return std::max(_elapsed, 0.0); }
    double Duration() const { return _duration; }

private:
    struct Child {
        double at;  // seconds into the sequence, its delay included
        std::shared_ptr<Timeline> timeline;
    };

    double TotalDuration() const;
    int LoopAt(double time) const;
    bool IsBackwards() const { return loopType == LoopType::Yoyo && _loop % 2 == 1; }
    float Progress(double timeInLoop) const;

    void RunTo(double time);
    void AdvanceTo(double time);
    void RewindTo(double time);
    void Show(double timeInLoop);
    void AdvanceChildren(double position);
    void RewindChildren(double position);
    void Finish();
    void Call(const Callback& callback) const;

    std::function<TweenStep()> _begin;
    TweenStep _step;
    std::vector<Child> _children;  // by starting time
    std::source_location _place;

    double _duration;      // of one loop
    double _age = 0;       // seconds on its clock, the delay included
    double _elapsed = -1;  // seconds shown so far; negative before its start
    int _loop = 0;
    bool _started = false;
    bool _finished = false;  // a looping sequence takes this back for its children
    bool _ended = false;
    bool _adopted = false;
};

// Every timeline that runs by itself, oldest first, along with those that ended or were adopted since the last frame.
std::vector<std::shared_ptr<Timeline>>& RunningTimelines();

}  // namespace engine
