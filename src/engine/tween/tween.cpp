/*
 * Gives callers light handles on timelines, and builds sequences out of them. Launch puts each new
 * timeline on the running list, which owns it, while a Tween holds a weak reference that it locks
 * for each use; once the timeline is gone, setters do nothing and getters return defaults. Nothing
 * plays until the next step of the list, so chained settings and Append or Join calls take effect
 * first. Adding a tween to a sequence hands it over through Adopt, after which the functions that
 * take a filter no longer reach it by itself.
 */
#include "engine/tween/tween.h"

#include "engine/tween/timeline.h"

namespace engine {
namespace {

std::shared_ptr<Timeline> Launch(Owner target, float seconds, std::function<TweenStep()> begin,
                                 std::source_location place) {
    return RunningTimelines().emplace_back(std::make_shared<Timeline>(target, seconds, std::move(begin), place));
}

// Ended and adopted timelines stay on the list until the next step removes them, so they have to
// be skipped here.
bool RunsByItself(const Timeline& timeline) {
    return timeline.IsActive() && !timeline.IsAdopted();
}

// Tweens that the callbacks make meanwhile are left alone.
template <class Operation>
void ForEachRunning(Operation operation) {
    const auto& running = RunningTimelines();
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        // Callbacks may make the list grow and move its pointers, but the timelines themselves
        // stay where they are, so the reference handed to the operation remains valid.
        if (RunsByItself(*running[i])) operation(*running[i]);
    }
}

template <class Operation>
void ForEachMatch(const TweenFilter& filter, Operation operation) {
    ForEachRunning([&](Timeline& timeline) {
        if (filter.Matches(timeline)) operation(timeline);
    });
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
    // The locked pointer keeps the timeline alive until the change is done, even if a callback
    // runs within it.
    if (const auto timeline = _timeline.lock()) change(*timeline);
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return With([&](Timeline& timeline) {
        timeline.ease = ease;
        timeline.overshoot = overshoot;
    });
}

Tween Tween::SetCurve(std::function<float(float)> curve) const {
    return With([&](Timeline& timeline) { timeline.curve = std::move(curve); });
}

// Must come before the tween joins a sequence, because Adopt reads the delay once to place the
// child.
Tween Tween::SetDelay(float seconds) const {
    return With([&](Timeline& timeline) { timeline.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](Timeline& timeline) {
        // Any negative count means endless, and 0 is raised to 1. Adopt refuses an endless tween,
        // and sizes the sequence by the loops set at that time.
        timeline.loops = count < 0 ? kForever : std::max(count, 1);
        timeline.loopType = type;
    });
}

Tween Tween::SetClock(Clock clock) const {
    return With([&](Timeline& timeline) { timeline.clock = clock; });
}

Tween Tween::SetId(std::string_view id) const {
    return With([&](Timeline& timeline) { timeline.id = id; });
}

Tween Tween::SetOwner(Owner owner) const {
    return With([&](Timeline& timeline) { timeline.owner = owner; });
}

Tween Tween::OnStart(Owner owner, Action call) const {
    return With([&](Timeline& timeline) { timeline.onStart = {owner, std::move(call)}; });
}

Tween Tween::OnUpdate(Owner owner, Action call) const {
    return With([&](Timeline& timeline) { timeline.onUpdate = {owner, std::move(call)}; });
}

Tween Tween::OnLoop(Owner owner, Action call) const {
    return With([&](Timeline& timeline) { timeline.onLoop = {owner, std::move(call)}; });
}

Tween Tween::OnComplete(Owner owner, Action call) const {
    return With([&](Timeline& timeline) { timeline.onComplete = {owner, std::move(call)}; });
}

Tween Tween::OnKill(Owner owner, Action call) const {
    return With([&](Timeline& timeline) { timeline.onKill = {owner, std::move(call)}; });
}

// Like the clock and the pause, this is read in Timeline::Step alone, which adopted timelines
// leave at once; a tween inside a sequence goes by the sequence's settings.
Tween Tween::SetTimeScale(float scale) const {
    return With([&](Timeline& timeline) { timeline.timeScale = scale; });
}

float Tween::TimeScale() const {
    const auto timeline = _timeline.lock();
    return timeline ? timeline->timeScale : 1;
}

Tween Tween::Pause() const {
    return With([](Timeline& timeline) { timeline.paused = true; });
}

Tween Tween::Play() const {
    return With([](Timeline& timeline) { timeline.paused = false; });
}

void Tween::Kill() const {
    With([](Timeline& timeline) { timeline.Kill(); });
}

// Jumps to the end past any delay that is left, with the callbacks on the way. Endless tweens and
// those inside a sequence ignore it.
void Tween::Complete() const {
    With([](Timeline& timeline) { timeline.Complete(); });
}

bool Tween::IsActive() const {
    const auto timeline = _timeline.lock();
    return timeline && timeline->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_timeline.lock()->paused;
}

float Tween::Elapsed() const {
    const auto timeline = _timeline.lock();
    return timeline ? static_cast<float>(timeline->Elapsed()) : 0;
}

float Tween::Duration() const {
    const auto timeline = _timeline.lock();
    return timeline ? static_cast<float>(timeline->Duration()) : 0;
}

// Holds a copy of the handle, which does not keep the timeline alive. Completion, a kill and the
// loss of the target or owner all end the wait. A tween that finishes inside a sequence still
// counts as active, because the sequence may replay it.
Wait Tween::Ended() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

// Starts with no length and no step of its own; each adopted child or interval may stretch it.
Sequence::Sequence(Owner owner, std::source_location place) : Tween(Launch(owner, 0, nullptr, place)) {}

Sequence Sequence::Append(const Tween& tween) const {
    // Moves the mark to the current end, where this tween and those joined after it start. Append
    // a 1 second tween, Join one of 2 seconds, and the next Append starts at 2.
    With([](Timeline& sequence) { sequence.lastAppendedAt = sequence.Duration(); });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    With([&](Timeline& sequence) {
        if (auto child = tween._timeline.lock()) sequence.Adopt(sequence.lastAppendedAt, std::move(child));
    });
    return *this;
}

// Leaves the Append mark alone, so a later Join still goes with the last appended tween. If the
// inserted one reaches past the end, though, the next Append comes after it.
Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    With([&](Timeline& sequence) {
        if (auto child = tween._timeline.lock()) sequence.Adopt(atSeconds, std::move(child));
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    With([&](Timeline& sequence) {
        // Marked before extending, so a Join that follows starts along with the interval: after 2
        // seconds and an interval of 0.5, Join starts at 2 and Append at 2.5.
        sequence.lastAppendedAt = sequence.Duration();
        sequence.Extend(std::max(seconds, 0.0f));
    });
    return *this;
}

// A call is an empty sequence that completes as soon as it is reached.
Sequence Sequence::AppendCallback(Action call) const {
    // The small sequence goes onto the running list first and is adopted at once, so it never runs
    // by itself. When the outer sequence restarts for another loop, it is rewound too and calls
    // again.
    With([&](Timeline& sequence) { Append(Sequence(sequence.target).OnComplete(sequence.target, std::move(call))); });
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Action call) const {
    With([&](Timeline& sequence) {
        Insert(atSeconds, Sequence(sequence.target).OnComplete(sequence.target, std::move(call)));
    });
    return *this;
}

bool TweenFilter::Matches(const Timeline& timeline) const {
    // An id decides alone when there is one; otherwise either the target or the owner may match,
    // and a timeline without an owner set matches by its target only.
    return _id.empty() ? timeline.target == _target || timeline.owner == _target : timeline.id == _id;
}

void KillTweens(TweenFilter filter) {
    ForEachMatch(filter, [](Timeline& timeline) { timeline.Kill(); });
}

void CompleteTweens(TweenFilter filter) {
    ForEachMatch(filter, [](Timeline& timeline) { timeline.Complete(); });
}

void PauseTweens(TweenFilter filter) {
    ForEachMatch(filter, [](Timeline& timeline) { timeline.paused = true; });
}

void PlayTweens(TweenFilter filter) {
    ForEachMatch(filter, [](Timeline& timeline) { timeline.paused = false; });
}

// Paused tweens and those still in their delay count too, since both are active.
bool IsTweening(TweenFilter filter) {
    bool found = false;
    ForEachMatch(filter, [&](Timeline&) { found = true; });
    return found;
}

// Marks the timelines as ended and calls their onKill; the list itself is cleared out by the next
// step. Tweens made by those callbacks survive.
void KillAllTweens() {
    ForEachRunning([](Timeline& timeline) { timeline.Kill(); });
}

Tween MakeTween(Owner target, float seconds, std::function<TweenStep()> begin, std::source_location place) {
    // A timeline's own default ease is linear. Tweens change it here, while sequences keep it, so
    // that their children run at an even pace.
    return Tween(Launch(target, seconds, std::move(begin), place)).SetEase(Ease::OutQuad);
}

}  // namespace engine
