// A rigid body of the mini-games: it falls, bounces and pushes, unlike the battle's flat bodies (engine/physics/).
// Its colliders are the Collider2Ds on its node and below it, down to the next body. The node follows the body after
// each fixed step; moving the node from code teleports the body there before the next one.
#pragma once

#include "base/named_enum.h"
#include "engine/scene/component.h"

class b2Body;

namespace engine {

NAMED_ENUM(BodyType2D, Static, Kinematic, Dynamic);

class Collider2D;

class RigidBody2D final : public Component {
public:
    BodyType2D bodyType = BodyType2D::Dynamic;
    float gravityScale = 1;
    float mass = 1;              // a dynamic body's, spread over its colliders
    bool freezeRotation = true;  // its node keeps its rotation, and contacts cannot spin it
    float linearDamping = 0;
    FIELDS(bodyType, gravityScale, mass, freezeRotation, linearDamping);

    // What these change shows at the next fixed step. A static body ignores velocity and impulses. The fields count
    // from when the body enters the world, at the next step after it is switched on.
    void SetBodyType(BodyType2D type);
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;           // degrees a second
    void SetAngularVelocity(float degrees);  // only where rotation is free
    void AddImpulse(Vec2 impulse);           // at the centre of mass
    void SetGravityScale(float scale);
    void SetFreezeRotation(bool freeze);
    // A kinematic body sweeps to the point in the next fixed step, pushing what is in the way; others teleport.
    void MovePosition(Vec2 position);
    // Puts the body and its node there at once, with no sweep.
    void Teleport(Vec2 position, float degrees);

    void OnEnable() override;
    void OnDisable() override;

    // ---- For the physics world. ----
    b2Body* Handle() const { return _body; }
    void Create();
    void BeforeStep();
    void AfterStep();
    void RefreshMass();  // when its colliders change

private:
    void Apply();

    b2Body* _body = nullptr;
    Vec2 _placed{};  // where the node was left after the last step; any other place is a teleport
    float _placedRotation = 0;
    bool _moving = false;  // a kinematic sweep this step
    Vec2 _sweepTarget{};
    Vec2 _startVelocity{};  // given before the body entered the world
};

}  // namespace engine
