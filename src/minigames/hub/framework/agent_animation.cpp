/*
 * Plays a rig's clips by name and raises the rig's events and completions again as its own, the
 * events reduced to their names. The rig is looked up and subscribed to once, on creation, so one
 * assigned later would play but raise nothing here.
 */
#include "minigames/hub/framework/agent_animation.h"

#include "base/log.h"
#include "engine/scene/register.h"

namespace game::minigame {

REGISTER_COMPONENT(AgentAnimation);

void AgentAnimation::OnCreate() {
    if (!skeleton) skeleton = Get<engine::Rig>();
    if (!skeleton) return;
    skeleton->onEvent.Subscribe(
        this, [this](const engine::TrackEntry&, const engine::RigEvent& event) { OnAnimationEvent.Raise(event.name); });
    skeleton->onComplete.Subscribe(this, [this](const engine::TrackEntry&) { OnAnimationComplete.Raise(); });
}

void AgentAnimation::PlayAnimation(std::string_view clip, bool loop, float mixSeconds) {
    if (!skeleton) return;
    if (!skeleton->HasClip(clip)) return base::LogWarning("{} has no clip {}", GetNode()->Path(), clip);
    skeleton->Play(clip, loop, mixSeconds);
}

void AgentAnimation::QueueAnimation(std::string_view clip, bool loop) {
    // An unknown clip is dropped here without the log line that PlayAnimation writes.
    if (skeleton && skeleton->HasClip(clip)) skeleton->Queue(clip, loop);
}

std::string AgentAnimation::CurrentAnimation() {
    engine::TrackEntry* entry = skeleton ? skeleton->Current() : nullptr;
    // No rig, no current entry and an entry without a clip all give an empty name.
    return entry && entry->clip ? entry->clip->name : "";
}

void AgentAnimation::SetTimeScale(float scale) {
    if (skeleton) skeleton->timeScale = scale;
}

}  // namespace game::minigame
