// Small behaviours of Stingfall's objects: a blink that flips its target on and off, a creep's ground lifetime that
// blinks in its last two seconds, and a backdrop layer that follows the camera a little.
#pragma once

#include "engine/scene/component.h"

namespace game::stingfall {

class BlinkGameObject final : public engine::Component {
public:
    float BlinkInterval = 0.1f;
    Ref<Node> target;
    FIELDS(BlinkInterval, target);

    void SetTarget(Node* node) { target = node; }
    void OnEnable() override { _count = 0; }
    void OnDisable() override;
    void Update() override;

private:
    float _count = 0;
};

// Once started, hides its parent after `liveTime` of game time, blinking "Agent/Render" in the last two seconds.
class AutoDissapear final : public engine::Component {
public:
    float liveTime = 6;
    float blinkInterval = 0.1f;
    FIELDS(liveTime, blinkInterval);

    void StartDisappearing();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Ref<Node> _target;
    bool _counting = false;
    float _count = 0, _blinkCount = 0;
};

class ParallaxBackground final : public engine::Component {
public:
    Ref<Node> target;
    float scaleSpeed = 0.1f;  // of the target's x travel that the layer goes along with
    FIELDS(target, scaleSpeed);

    void Start() override;
    void LateUpdate() override;

private:
    Vec2 _start{};
};

}  // namespace game::stingfall
