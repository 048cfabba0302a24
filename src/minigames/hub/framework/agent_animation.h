// The animation half of a mini-game creature, the same in the three games: it plays its rig's clips by name and
// passes the clips' events and ends on to whoever listens (its state machine: BaseFSM::ForwardAnimationEvent).
#pragma once

#include <string>

#include "engine/rig/rig.h"

namespace game::minigame {

class AgentAnimation final : public engine::Component {
public:
    Ref<engine::Rig> skeleton;
    FIELDS(skeleton);

    Event<const std::string&> OnAnimationEvent;  // the event's name
    Event<> OnAnimationComplete;                 // a clip, or one loop of it, has ended

    // A name the rig does not have plays nothing, with a line in the log, so that a creature never stops on it.
    void PlayAnimation(std::string_view clip, bool loop = false, float mixSeconds = 0.1f);
    void QueueAnimation(std::string_view clip, bool loop = false);
    std::string CurrentAnimation();
    void SetTimeScale(float scale);

    void OnCreate() override;
};

}  // namespace game::minigame
