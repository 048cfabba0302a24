/*
 * Keeps a node and its Box2D body in agreement. Enabling only puts the component on the world's
 * list; the next Flush calls Create, and disabling destroys the body again. In each step
 * BeforeStep carries a moved node or a sweep over to the body, and AfterStep writes the result
 * back and notes where the node was left, which is how the next step recognises a move made from
 * code. Velocity given before the body exists waits in _startVelocity.
 */
#include "engine/physics2d/rigid_body2d.h"

#include <box2d/box2d.h>

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/world2d.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"

namespace engine {

REGISTER_COMPONENT(RigidBody2D);

namespace {

b2BodyType ToBox2D(BodyType2D type) {
    switch (type) {
        case BodyType2D::Static: return b2_staticBody;
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

void RigidBody2D::OnEnable() {
    physics2d::Add(*this);
}

void RigidBody2D::Create() {
    b2BodyDef def;
    def.position = ToBox2D(GetNode()->Position());
    def.angle = GetNode()->WorldRotation() * base::kDegToRad;
    _body = physics2d::World().CreateBody(&def);
    // A body starts out static in Box2D and a static body refuses velocity, so the type is set
    // before the start velocity is handed over.
    Apply();
    _placed = GetNode()->Position();
    _placedRotation = GetNode()->WorldRotation();
    _body->SetLinearVelocity(ToBox2D(std::exchange(_startVelocity, {})));
    for (Collider2D* collider : GetNode()->GetAllInChildren<Collider2D>()) {
        if (collider->IsActiveAndEnabled() && collider->AttachedBody() == this) collider->Attach();
    }
}

void RigidBody2D::OnDisable() {
    physics2d::Remove(*this);
    _moving = false;
    _startVelocity = {};
    if (!_body) return;
    // Walks a copy, so that the loop stands even if detaching changes the list, and comes before
    // the end of the body, which frees its fixtures.
    for (Collider2D* collider : std::vector(physics2d::Colliders())) {
        if (collider->Fixture()->GetBody() == _body) collider->Detach();
    }
    physics2d::DestroyQuietly(*std::exchange(_body, nullptr));
}

void RigidBody2D::Apply() {
    _body->SetType(ToBox2D(bodyType));
    _body->SetGravityScale(gravityScale);
    _body->SetFixedRotation(freezeRotation);
    _body->SetLinearDamping(linearDamping);
    // Comes last, as a change of type or of fixed rotation makes Box2D work out the mass from the
    // shapes.
    RefreshMass();
}

// A body weighs its own `mass` whatever its shapes. Only solid shapes place it and make it hard to spin; a body of
// triggers alone (or with every shape switched off) keeps that mass at its origin, so gravity and impulses still act.
void RigidBody2D::RefreshMass() {
    if (!_body || _body->GetType() != b2_dynamicBody) return;
    b2MassData data{0, {0, 0}, 0};  // b2Vec2's own constructor leaves it unset
    for (const b2Fixture* fixture = _body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData shape;
        fixture->GetMassData(&shape);
        data.mass += shape.mass;
        data.center += shape.mass * shape.center;
        data.I += shape.I;
    }
    if (data.mass > 0) {
        // With shapes of 1 and 3 and a mass of 2 the factor is 0.5, which scales the inertia along
        // with the weight.
        const float factor = mass / data.mass;
        data.center *= 1 / data.mass;
        data.mass = mass;
        data.I *= factor;
    } else {
        data = {mass > 0 ? mass : 1, {0, 0}, 0};
    }
    _body->SetMassData(&data);
}

void RigidBody2D::SetBodyType(BodyType2D type) {
    bodyType = type;
    if (_body) Apply();
}

// Before the body enters the world (at the next physics step) its velocity is the one it was given, so that a
// behaviour that eases it towards a target in the same frame eases from there, not from rest.
Vec2 RigidBody2D::Velocity() const {
    if (!_body) return _startVelocity;
    const b2Vec2 v = _body->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody2D::SetVelocity(Vec2 velocity) {
    if (!_body)
        _startVelocity = velocity;
    else
        _body->SetLinearVelocity(ToBox2D(velocity));
}

float RigidBody2D::AngularVelocity() const {
    return _body ? _body->GetAngularVelocity() * base::kRadToDeg : 0;
}

void RigidBody2D::SetAngularVelocity(float degrees) {
    if (_body) _body->SetAngularVelocity(degrees * base::kDegToRad);
}

void RigidBody2D::AddImpulse(Vec2 impulse) {
    // Until there is a body the impulse turns into start velocity: {4, 0} on a mass of 2 adds {2,
    // 0}.
    if (!_body && bodyType == BodyType2D::Dynamic && mass > 0)
        _startVelocity += impulse / mass;
    else if (_body)
        _body->ApplyLinearImpulseToCenter(ToBox2D(impulse), true);
}

void RigidBody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    if (_body) _body->SetGravityScale(scale);
}

void RigidBody2D::SetFreezeRotation(bool freeze) {
    freezeRotation = freeze;
    if (!_body) return;
    _body->SetFixedRotation(freeze);
    RefreshMass();  // Box2D weighs the shapes anew
}

void RigidBody2D::MovePosition(Vec2 position) {
    // Moving the node is enough here: BeforeStep finds it away from _placed and takes the body
    // along, or Create starts from it.
    if (bodyType != BodyType2D::Kinematic || !_body) return GetNode()->SetPosition(position);
    _moving = true;
    _sweepTarget = position;
}

void RigidBody2D::Teleport(Vec2 position, float degrees) {
    GetNode()->SetPosition(position);
    GetNode()->SetWorldRotation(degrees);
    _moving = false;
    if (!_body) return;
    _body->SetTransform(ToBox2D(GetNode()->Position()), GetNode()->WorldRotation() * base::kDegToRad);
    _body->SetAwake(true);
    _placed = GetNode()->Position();
    _placedRotation = GetNode()->WorldRotation();
}

void RigidBody2D::BeforeStep() {
    Node* node = GetNode();
    if (node->Position() != _placed || node->WorldRotation() != _placedRotation) {
        _body->SetTransform(ToBox2D(node->Position()), node->WorldRotation() * base::kDegToRad);
        _body->SetAwake(true);
    }
    if (_moving) {
        // Read after any teleport above, so that the sweep starts at the new place. One unit in a
        // step of 0.02 s needs a velocity of 50.
        const b2Vec2 from = _body->GetPosition();
        _body->SetLinearVelocity(ToBox2D((_sweepTarget - Vec2(from.x, from.y)) / kFixedStepSeconds));
    }
}

void RigidBody2D::AfterStep() {
    // The sweep's velocity is for one step only; left on, it would carry the body past the target.
    if (std::exchange(_moving, false)) _body->SetLinearVelocity({0, 0});
    Node* node = GetNode();
    if (_body->GetType() != b2_staticBody) {
        const b2Vec2 position = _body->GetPosition();
        node->SetPosition({position.x, position.y});
        if (!freezeRotation) node->SetWorldRotation(_body->GetAngle() * base::kRadToDeg);
    }
    // Read back from the node rather than copied from the body, so that rounding in the node's
    // transform is not taken for a move.
    _placed = node->Position();
    _placedRotation = node->WorldRotation();
}

}  // namespace engine
