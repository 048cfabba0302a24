// Small behaviours of Stingfall's objects: a blink that flips its target on and off, a creep's ground lifetime that
// blinks in its last two seconds, a backdrop layer that follows the camera a little, and a preloader that fetches a
// template through the content delivery ahead of its first use.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/bundle_port.h"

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

// When its object starts it fetches one template (by its address in the content catalogue) and holds the load for as
// long as the scene lives, so that the first copy made later costs nothing to fetch. It makes no copy itself.
class SFPrefabLoader final : public engine::Component {
public:
    std::string prefabName;
    FIELDS(prefabName);

    void Start() override;
    // The last load: none before the start; done once the content delivery has answered.
    const platform::BundlePort::Request& LoadHandle() const { return loadHandle; }

private:
    engine::Routine WaitForLoad(platform::BundlePort::Request load);
    platform::BundlePort::Request loadHandle;
};

}  // namespace game::stingfall
