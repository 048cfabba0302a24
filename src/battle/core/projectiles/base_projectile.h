// A shot whose flight and hit are data: its template names one action and one trigger from content/projectiles.
#pragma once

#include <string>

#include "engine/physics/collider.h"

namespace engine {
class Body;
}

namespace game {

class BrekTowerController;

class BaseProjectile : public engine::Component, public engine::TriggerListener {
public:
    Ref<engine::Body> RigidBody;  // by default the one on its node
    Ref<Node> Render;             // its picture
    std::string movementLogic;    // either may be empty
    std::string triggerLogic;
    FIELDS(RigidBody, Render, movementLogic, triggerLogic);

    Ref<BrekTowerController> Target;
    Ref<Node> TargetTransform;
    Vec2 TargetPos{};

    void SetTarget(BrekTowerController& target);
    void SetTargetPos(Vec2 targetPos) { TargetPos = targetPos; }

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
