// Small components that act once their node has been active for some seconds of game time.
#pragma once

#include "engine/scene/component.h"

namespace game {

class ActiveTimer : public engine::Component {
public:
    void OnEnable() override { _elapsed = 0; }

protected:
    // Counts this frame.
    bool Exceeds(float seconds);

private:
    float _elapsed = 0;
};

class AutoDestroy : public ActiveTimer {
public:
    float liveTime = 1;
    FIELDS(liveTime);

    void Update() override;
};

// Switches its node off, which frees it for the pool.
class BrekReturnToPoll : public ActiveTimer {
public:
    float liveTime = 1;
    FIELDS(liveTime);

    void Update() override;
};

// Keeps another node hidden at first.
class DelayToEnable : public ActiveTimer {
public:
    FIELDS(_target, _timeDelay);

    void OnEnable() override;
    void Update() override;

private:
    Ref<Node> _target;
    float _timeDelay = 0;
    bool _isEnabled = false;
};

}  // namespace game
