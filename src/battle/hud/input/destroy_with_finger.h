// Removes a node: at once, after a delay, or when it is told to. The removal tool goes this way once it is let go.
#pragma once

#include "engine/scene/component.h"

namespace game {

class BrekDestroyWithFinger : public engine::Component {
public:
    NESTED_ENUM(ExecuteType, OnFirstFrame, AfterDelay, AfterDelayUnscaled, Manually, ManuallyDelay,
                ManuallyDelayUnscaled);
    FIELDS(execute, target, seconds);

    ExecuteType execute = ExecuteType::Manually;
    Ref<Node> target;    // its own node unless given
    float seconds = -1;  // of the delay still to run

    void DestroyNow();
    // Both count game time.
    void DestroyManuallyWithDelay() { CountDown(ExecuteType::ManuallyDelay); }
    void DestroyManuallyWithDelayUnscale() { CountDown(ExecuteType::ManuallyDelayUnscaled); }

    void Update() override;

private:
    void CountDown(ExecuteType how);

    bool _isCounting = false;
};

}  // namespace game
