// Tweens change something smoothly over time, and sequences chain them:
//
//     TweenScale(badge, 1.2f, 0.3f).SetEase(Ease::OutBack).OnRealTime().OnComplete(this, [this] { Glow(); });
//     _intro = Sequence(this).Append(TweenFade(group, 1, 0.2f)).Join(TweenMove(card, seat, 0.4f));
//
// A tween starts by itself, from wherever its target is once its delay has passed. It runs on game time with
// Ease::OutQuad unless told otherwise, goes on while its target is inactive, and ends when its target is destroyed.
// Include "engine/tween/tweens.h" to make one.
#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string_view>

#include "engine/time/routine.h"
#include "engine/tween/ease.h"
#include "engine/types.h"

namespace engine {

class Timeline;

enum class LoopType {
    Restart,
    Yoyo,         // every other loop runs backwards; a sequence makes no calls on the way back
    Incremental,  // each loop carries on from the end of the last; for single tweens only
};

inline constexpr int kForever = -1;

// A handle. Dropping it stops nothing, and every operation on an empty or spent one does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    // ---- Set these up before its first frame ----
    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween SetCurve(std::function<float(float)> curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;  // a yoyo there and back counts 2
    Tween SetClock(Clock clock) const;
    Tween OnRealTime() const { return SetClock(Clock::Real); }
    Tween SetId(std::string_view id) const;
    Tween SetOwner(Owner owner) const;  // a second target: it ends with it, and KillTweens(owner) finds it

    // ---- Callbacks. One whose owner has gone is skipped; setting one again replaces it. ----
    Tween OnStart(Owner owner, Action call) const;  // after the delay
    Tween OnUpdate(Owner owner, Action call) const;
    Tween OnLoop(Owner owner, Action call) const;  // at the end of each loop
    Tween OnComplete(Owner owner, Action call) const;
    Tween OnKill(Owner owner, Action call) const;  // however it ends; after OnComplete

    // ---- Control ----
    Tween SetTimeScale(float scale) const;
    float TimeScale() const;
    Tween Pause() const;
    Tween Play() const;
    void Kill() const;      // stops where it is
    void Complete() const;  // jumps to the end, making the calls on the way; an endless one is left alone

    bool IsActive() const;   // neither completed nor killed
    bool IsPlaying() const;  // and not paused
    explicit operator bool() const { return IsActive(); }
    float Elapsed() const;   // seconds since its delay ended
    float Duration() const;  // of one loop

    Wait Ended() const;  // co_await tween.Ended();

protected:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<Timeline> _timeline;
};

// Tweens and calls on one timeline. A tween that is added belongs to the sequence from then on: it follows the
// sequence's clock, and only the sequence is found by target or id. Add the steps first, then the settings.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner, std::source_location place = std::source_location::current());

    Sequence Append(const Tween& tween) const;  // after everything so far
    Sequence Join(const Tween& tween) const;    // along with the step appended last
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;

    // These calls belong to the sequence's owner.
    Sequence AppendCallback(Action call) const;
    Sequence InsertCallback(float atSeconds, Action call) const;
};

// By target (the node or component that was tweened, or the owner) or by id.
class TweenFilter {
public:
    template <std::convertible_to<Owner> T>
    TweenFilter(const T& target) : _target(target) {}
    TweenFilter(const char* id) : _id(id) {}
    TweenFilter(std::string_view id) : _id(id) {}

    bool Matches(const Timeline& timeline) const;

private:
    Owner _target = nullptr;
    std::string_view _id;
};

void KillTweens(TweenFilter filter);
void CompleteTweens(TweenFilter filter);
void PauseTweens(TweenFilter filter);
void PlayTweens(TweenFilter filter);
bool IsTweening(TweenFilter filter);
void KillAllTweens();

// The form that all tweens are made from. `begin` runs as the tween starts and gives the function that then receives
// the eased progress, from 0 to 1.
using TweenStep = std::function<void(float progress)>;
Tween MakeTween(Owner target, float seconds, std::function<TweenStep()> begin,
                std::source_location place = std::source_location::current());

}  // namespace engine
