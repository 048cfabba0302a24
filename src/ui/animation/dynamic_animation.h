// How every unit plays its clips: by animation state, with callbacks for the clip's end and for the events on which
// its hits land. Once it has been sent to Dead it ignores every request until the body is reset for reuse.
#pragma once

#include <string>
#include <string_view>

#include "core/constants.h"
#include "engine/rig/rig.h"
#include "engine/scene/component.h"

namespace game {

class BrekDynamicAnimation : public engine::Component {
public:
    using State = BrekConstant::AnimationState;

    FIELDS(skeletonComponent);

    Ref<engine::Rig> skeletonComponent;  // by default the rig on its own node
    float SpeedMultiplier = 1;           // multiplies every speed that it sets; elites raise it
    std::string currentAnimationName;    // only this clip's events and completions reach the callbacks

    // Every event and every completion, whichever clip they belong to, after the callbacks.
    Event<const engine::RigEvent&> OnCustomAnimationEvent;
    Event<const engine::TrackEntry&> OnAnimationCompleted;

    // ---- Playing. A clip that the rig lacks is no fault: nothing plays. A running loop is never restarted. ----
    // `callback` runs at the end of the clip and of each loop; Idle drops it, and goes on idling instead.
    void SetAnimation(State state, bool isLoop, Action callback = {}, Action vfxAttackCallback = {},
                      Action vfxUltimateCallback = {}, Action vfxHoaCallback = {}, float timeScale = 1,
                      float mixDuration = engine::kDefaultMixSeconds);
    // Leaves the attack and Hoa callbacks as they were.
    void SetAnimationUltimateWithShield(State state, bool isLoop, Action vfxShieldCallback = {},
                                        Action vfxUltimateCallback = {}, Action callback = {}, float timeScale = 1,
                                        float mixDuration = engine::kDefaultMixSeconds);
    // Shows the clip at once, even on a dead unit: this is how a pooled body takes its first pose.
    void SetAnimationNoCallback(State state, bool isLoop);
    // Plays `animBegin` once and, when its length has passed in real time, `animLoop`.
    void SetAnimationSequence(State animBegin, State animLoop, bool isLoopAnimLoop, Action callbackSequence = {});
    // Keeps all callbacks.
    void SetAnimationWithSpeed(State state, bool loop = false, float speed = 1);

    // ---- Asking ----
    bool HasAnimation(State state) const;
    // Real seconds, at the present game speed, of the first clip whose name contains the state's; 0 for none.
    float GetDurationAnimation(State state) const;

    // ---- Reuse ----
    void ResetAnimationLatch();
    // Both listen to `skeletonComponent` anew, after it or its rig has been replaced.
    void RefreshAfterSkeletonInit() { Bind(); }
    void GetAnimationNameDynamic() { Bind(); }

    void OnCreate() override { Bind(); }

private:
    void Bind();
    bool IsDead() const;
    const engine::RigClip* FindClip(State state) const;
    void SetCompletion(State state, Action callback);
    void ClearCallbacks();
    void Play(State state, bool loop, float timeScale, float mixDuration);
    void StartClip(const engine::RigClip& clip, bool loop, float timeScale);
    void RouteEvent(const engine::TrackEntry& entry, const engine::RigEvent& event);
    void RouteCompletion(const engine::TrackEntry& entry);

    Ref<engine::Rig> _bound;
    Action _onComplete;
    Action _onAttack;
    Action _onUltimate;
    Action _onHoa;
    Action _onShield;
    int _uses = 0;  // counts the resets, so that a sequence of an earlier life cannot go on in this one
};

}  // namespace game
