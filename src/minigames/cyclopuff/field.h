// Cyclopuff's portrait field: two screens of sky scrolling downward, the ground the beetles land on, a ceiling that
// pushes bodies down and two side borders that carry a body across to the other side. Its width comes from the
// portrait view that the camera renders. From the fourth minute of play a portal opens in every other minute: it
// swallows the beetles it pulls in, or releases a magnet. A dandelion turns when something bumps it.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "minigames/cyclopuff/agents.h"

namespace game::cyclopuff {

class BeetleBrain;

class EnvironmentSetup final : public engine::Component {
public:
    float scrollSpeed = 0.3f;
    float bufferBound = 0.02f;
    std::vector<Ref<engine::Sprite>> backgrounds;  // at least two
    Ref<Node> ground, leftBoundary, rightBoundary, ceiling, flower;
    Vec2 groundPosDefault{0, -5.5f};
    FIELDS(scrollSpeed, bufferBound, backgrounds, ground, leftBoundary, rightBoundary, ceiling, flower,
           groundPosDefault);

    float WorldScreenWidth() const { return _worldScreenWidth; }
    float WorldScreenHeight() const { return _worldScreenHeight; }
    void SetupEnvironments();

    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    float _worldScreenWidth = 6, _worldScreenHeight = 11, _bound = 11;
};

// A border pushes or moves the agents that touch it.
class Border : public engine::Component, public engine::ContactListener2D {
public:
    virtual void OnTrigger(Node& /*agent*/) {}
    virtual void OnCollision(Node& /*agent*/) {}

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
};

class Ceiling final : public Border {
public:
    float force = 0.6f;
    FIELDS(force);
    void OnCollision(Node& agent) override;
};

class SideBorder final : public Border {
public:
    Vec2 offsetToTelePosition{};  // x lands the agent inside the opposite border
    FIELDS(offsetToTelePosition);
    void OnTrigger(Node& agent) override;
};

struct PortalStats {
    int LifeTime = 12, SuckForce = 4, TimeToActiveSuckEffect = 1;
    FIELDS(LifeTime, SuckForce, TimeToActiveSuckEffect);
};

class Portal final : public engine::Component, public engine::ContactListener2D {
public:
    PortalStats _portalStats;
    float _radiusPortal = 1.2f;
    bool _canSpawnMagnet = false;
    std::vector<Ref<Node>> _childParticle;
    FIELDS(_portalStats, _radiusPortal, _canSpawnMagnet, _childParticle);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void Hold(BeetleBrain& beetle);
    void LetGo(BeetleBrain& beetle);

    engine::Collider2D* _col = nullptr;
    Vec2 _pos{};
    float _lifeTime = 0;
    std::vector<Ref<BeetleBrain>> _listBeetleBrain;
};

// Turns one way or the other when bumped, by the side of the bump, and slows to a stop.
class SpinningPlatform final : public engine::Component, public engine::ContactListener2D {
public:
    float rotateSpeed = 180, lerpTime = 1, duration = 2;
    FIELDS(rotateSpeed, lerpTime, duration);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void Update() override;

private:
    float _spin = 0, _count = 0;
    bool _spinning = false, _easing = false;
};

// Shows its target, and once `blinkAfter` seconds have passed flips it every `blinkInterval`.
class BlinkObject final : public engine::Component {
public:
    float blinkAfter = 1, blinkInterval = 0.2f;
    Ref<Node> target;
    FIELDS(blinkAfter, blinkInterval, target);

    void OnEnable() override;
    void Update() override;

private:
    float _count = 0;
    bool _blinking = false;
};

// Sizes the camera when the scene starts: by width, `targetWidth` pixels across on every screen; otherwise
// `targetHeight` pixels up.
class ScaleCameraByWidth final : public engine::Component {
public:
    bool useWidth = false;
    float targetHeight = 1100, targetWidth = 600, referencePixelByUnit = 100;
    FIELDS(useWidth, targetHeight, targetWidth, referencePixelByUnit);

    void OnCreate() override;
};

}  // namespace game::cyclopuff
