/*
 * Starts clips on a rig and hands the rig's events and completions to the callbacks of the latest
 * request. The setters that take callbacks store them before the clip starts, and the two Route
 * methods pass on only what comes from the clip named in currentAnimationName. That name is also
 * the death latch: while it is "Dead" the setters return early, except SetAnimationNoCallback,
 * which overwrites it. Nothing is heard from the rig until Bind has subscribed to it, and Bind
 * must run again when skeletonComponent changes.
 */
#include "ui/animation/dynamic_animation.h"

#include "core/saved_values.h"
#include "engine/scene/register.h"

namespace game {
namespace {

// A copy, because a callback usually asks for another clip and so replaces itself.
void CallCopy(Action callback) {
    if (callback) callback();
}

}  // namespace

REGISTER_COMPONENT(BrekDynamicAnimation);

// A callback left out clears the one stored before, but the shield's is not touched. The callbacks
// are replaced before the clip is looked up, so they change even when the rig lacks it.
void BrekDynamicAnimation::SetAnimation(State state, bool isLoop, Action callback, Action vfxAttackCallback,
                                        Action vfxUltimateCallback, Action vfxHoaCallback, float timeScale,
                                        float mixDuration) {
    if (IsDead()) return;
    SetCompletion(state, std::move(callback));
    _onAttack = std::move(vfxAttackCallback);
    _onUltimate = std::move(vfxUltimateCallback);
    _onHoa = std::move(vfxHoaCallback);
    Play(state, isLoop, timeScale, mixDuration);
}

void BrekDynamicAnimation::SetAnimationUltimateWithShield(State state, bool isLoop, Action vfxShieldCallback,
                                                          Action vfxUltimateCallback, Action callback, float timeScale,
                                                          float mixDuration) {
    if (IsDead()) return;
    SetCompletion(state, std::move(callback));
    _onUltimate = std::move(vfxUltimateCallback);
    _onShield = std::move(vfxShieldCallback);
    Play(state, isLoop, timeScale, mixDuration);
}

void BrekDynamicAnimation::SetAnimationNoCallback(State state, bool isLoop) {
    // Showing a dead unit again begins a new life, so a sequence still waiting from the old one
    // must find a different count and give up.
    if (IsDead()) ++_uses;
    // Set before the lookup, so that the death latch is lifted even if the rig has no such clip.
    // Asking for Dead here sets the latch instead.
    currentAnimationName = base::EnumName(state);
    if (const engine::RigClip* clip = FindClip(state)) {
        skeletonComponent->Play(*clip, isLoop);
        skeletonComponent->SkipMix();
    }
    ClearCallbacks();
}

void BrekDynamicAnimation::SetAnimationSequence(State animBegin, State animLoop, bool isLoopAnimLoop,
                                                Action callbackSequence) {
    if (IsDead()) return;
    ClearCallbacks();
    const engine::RigClip* opening = FindClip(animBegin);
    // Without an opening there is no length to wait for, so the follow-up and the callback are
    // dropped as well.
    if (!opening) return;
    StartClip(*opening, false, 1);
    // The length is divided by the game speed: 3 seconds at speed 2 are a wait of 1.5. The count
    // is captured by value, to be compared with the one in force when the wait ends.
    After(opening->duration / BrekUtils::GetGameSpeed(), [=, this, use = _uses] {
        if (IsDead() || use != _uses) return;
        if (const engine::RigClip* followUp = FindClip(animLoop)) {
            currentAnimationName = followUp->name;
            StartClip(*followUp, isLoopAnimLoop, 1);
        }
        // Runs as the second clip begins, not when it ends, and also when the rig lacks that clip.
        CallCopy(callbackSequence);
    });
}

void BrekDynamicAnimation::SetAnimationWithSpeed(State state, bool loop, float speed) {
    const engine::RigClip* clip = FindClip(state);
    if (IsDead() || !clip) return;
    // Moving the name to this clip means that the callbacks kept from the last request now answer
    // to its events and its end.
    currentAnimationName = clip->name;
    StartClip(*clip, loop, speed);
}

bool BrekDynamicAnimation::HasAnimation(State state) const {
    return FindClip(state) != nullptr;
}

float BrekDynamicAnimation::GetDurationAnimation(State state) const {
    const engine::RigData* data = skeletonComponent ? skeletonComponent->Data() : nullptr;
    if (!data) return 0;
    for (const engine::RigClip& clip : data->clips) {
        if (clip.name.find(base::EnumName(state)) != std::string::npos) {
            return clip.duration / BrekUtils::GetGameSpeed();
        }
    }
    return 0;
}

// Makes a body ready for its next life: the empty name lifts the death latch, and the raised count
// stops a waiting sequence. The shield's callback is dropped separately, since ClearCallbacks
// leaves it alone.
void BrekDynamicAnimation::ResetAnimationLatch() {
    ++_uses;
    currentAnimationName.clear();
    ClearCallbacks();
    _onShield = nullptr;
}

void BrekDynamicAnimation::Bind() {
    if (!skeletonComponent) skeletonComponent = Get<engine::Rig>();
    // Makes repeated calls harmless: a second subscription to the same rig would run every
    // callback twice.
    if (_bound == skeletonComponent) return;
    if (_bound) {
        _bound->onEvent.Unsubscribe(this);
        _bound->onComplete.Unsubscribe(this);
    }
    _bound = skeletonComponent;
    if (!_bound) return;
    _bound->onEvent.Subscribe(this, &BrekDynamicAnimation::RouteEvent);
    _bound->onComplete.Subscribe(this, &BrekDynamicAnimation::RouteCompletion);
    // These two listeners do not compare names, so they also pass on what the Route methods hold
    // back.
    _bound->onEvent.Subscribe(this, [this](const engine::TrackEntry&, const engine::RigEvent& event) {
        OnCustomAnimationEvent.Raise(event);
    });
    _bound->onComplete.Subscribe(this, [this](const engine::TrackEntry& entry) { OnAnimationCompleted.Raise(entry); });
}

bool BrekDynamicAnimation::IsDead() const {
    return currentAnimationName == "Dead";
}

const engine::RigClip* BrekDynamicAnimation::FindClip(State state) const {
    const engine::RigData* data = skeletonComponent ? skeletonComponent->Data() : nullptr;
    return data ? data->FindClip(base::EnumName(state)) : nullptr;
}

void BrekDynamicAnimation::SetCompletion(State state, Action callback) {
    // An Idle that was started as a single play asks for the looping one at its end. Each later
    // round asks again, and StartClip then lets the running loop go on.
    _onComplete = state == State::Idle ? [this] { SetAnimation(State::Idle, true); } : std::move(callback);
}

void BrekDynamicAnimation::ClearCallbacks() {
    _onComplete = _onAttack = _onUltimate = _onHoa = nullptr;
}

void BrekDynamicAnimation::Play(State state, bool loop, float timeScale, float mixDuration) {
    const engine::RigClip* clip = FindClip(state);
    if (!clip) return;
    // Set only once the clip is found. A request for a missing clip leaves the name with the clip
    // that is still playing, and a missing Dead clip does not set the latch.
    currentAnimationName = clip->name;
    StartClip(*clip, loop, timeScale);
    skeletonComponent->Current()->mixDuration = mixDuration;
}

void BrekDynamicAnimation::StartClip(const engine::RigClip& clip, bool loop, float timeScale) {
    const engine::TrackEntry* playing = skeletonComponent->Current();
    // The same clip goes on if it loops, or if it is a single play still at time 0. A single play
    // that has reached 0.4 seconds is played anew.
    const bool goesOn = playing && playing->clip == &clip && playing->loop == loop && (loop || playing->trackTime <= 0);
    if (!goesOn) skeletonComponent->Play(clip, loop);
    // Set even when the clip goes on, so a running loop takes up a new speed. A SpeedMultiplier of
    // 1.5 and a timeScale of 2 give 3.
    skeletonComponent->timeScale = SpeedMultiplier * timeScale;
}

void BrekDynamicAnimation::RouteEvent(const engine::TrackEntry& entry, const engine::RigEvent& event) {
    if (entry.clip->name != currentAnimationName) return;
    if (event.name == "Attack") {
        CallCopy(_onAttack);
    } else if (event.name == "Ultimate" || event.name == "Ultimate_Lv6") {
        CallCopy(_onUltimate);
    } else if (event.name == "Hoa") {
        CallCopy(_onHoa);
    } else if (event.name == "Shield") {
        CallCopy(_onShield);
    }
}

void BrekDynamicAnimation::RouteCompletion(const engine::TrackEntry& entry) {
    if (entry.clip->name == currentAnimationName) CallCopy(_onComplete);
}

}  // namespace game
