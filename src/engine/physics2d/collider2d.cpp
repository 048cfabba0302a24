/*
 * Gives colliders their Box2D fixtures and keeps these in line with their nodes. OnEnable only
 * queues the collider; Attach builds the fixture, on the RigidBody2D it belongs to or else on a
 * body of its own. Each AddTo makes its shape and ends in Made, which records the fixture under a
 * new serial. BeforeStep carries over later changes of layer, trigger flag and, for an own body,
 * place. Detach takes it all down.
 */
#include "engine/physics2d/collider2d.h"

#include <box2d/box2d.h>

#include "base/global.h"
#include "engine/physics2d/rigid_body2d.h"
#include "engine/physics2d/world2d.h"
#include "engine/scene/register.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider2D);
REGISTER_COMPONENT(CircleCollider2D);

namespace {

struct Serials {
    std::uint64_t last = 0;
};

std::uint64_t& LastSerial() {
    return base::Global<Serials>().last;
}

// The definition only points at `shape`, which must live until CreateFixture has copied it. The
// user data leads from a fixture back to its collider.
b2FixtureDef DefinitionOf(const Collider2D& collider, const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    def.isSensor = collider.isTrigger;
    def.friction = collider.friction;
    def.restitution = collider.bounciness;
    def.density = 1;
    return def;
}

}  // namespace

RigidBody2D* Collider2D::AttachedBody() const {
    return GetNode()->GetInParents<RigidBody2D>();
}

void Collider2D::OnEnable() {
    physics2d::AddPending(*this);
}

void Collider2D::OnDisable() {
    // Detach returns early without a fixture, so this call covers a collider that is switched off
    // while still pending.
    physics2d::Remove(*this);
    Detach();
}

void Collider2D::Attach() {
    if (_fixture || !IsActiveAndEnabled()) return;
    const Node* node = GetNode();
    RigidBody2D* body = AttachedBody();
    if (body && !body->Handle()) return;  // it comes when its body is switched on

    const Node* frame = body ? body->GetNode() : node;
    b2Body* target = body ? body->Handle() : nullptr;
    if (!target) {
        b2BodyDef def;
        def.position = {node->Position().x, node->Position().y};
        def.angle = node->WorldRotation() * base::kDegToRad;
        // A b2BodyDef is static by default, so this body moves only when BeforeStep moves it.
        target = _ownBody = physics2d::World().CreateBody(&def);
    }
    // Box2D wants the centre in the body's own space: with the body at (2, 0) turned by 90
    // degrees, a centre at (2, 3) in the world becomes (3, 0).
    const Vec2 center = base::Rotated(node->ToWorld(offset) - frame->Position(), -frame->WorldRotation());
    AddTo(*target, center, node->WorldRotation() - frame->WorldRotation());
    if (body) body->RefreshMass();
    target->SetAwake(true);  // a body at rest would not look for what its new shape overlaps
}

void Collider2D::Made(b2Fixture* fixture) {
    _fixture = fixture;
    _serial = ++LastSerial();
    _filteredLayer = Layer();
    physics2d::Add(*this);
}

void Collider2D::Detach() {
    if (!_fixture) return;
    physics2d::Remove(*this);
    b2Fixture* fixture = std::exchange(_fixture, nullptr);
    if (_ownBody) {
        // Destroying a body takes its fixtures with it, so the fixture needs no call of its own.
        physics2d::DestroyQuietly(*std::exchange(_ownBody, nullptr));
        return;
    }
    physics2d::DestroyQuietly(*fixture->GetBody(), *fixture);
    if (RigidBody2D* body = AttachedBody()) body->RefreshMass();
}

// Needs a fixture: call it only between Made and Detach.
void Collider2D::BeforeStep() {
    if (_filteredLayer != Layer()) {
        _filteredLayer = Layer();
        _fixture->Refilter();
    }
    if (_fixture->IsSensor() != isTrigger) {
        _fixture->SetSensor(isTrigger);
        if (RigidBody2D* body = AttachedBody(); body && !_ownBody) body->RefreshMass();
    }
    if (_ownBody) {
        const Node* node = GetNode();
        const b2Vec2 at = _ownBody->GetPosition();
        const float angle = node->WorldRotation() * base::kDegToRad;
        // Exact comparison works because Box2D returns the values last set, and a collider that
        // stays put is spared the SetTransform.
        if (at.x != node->Position().x || at.y != node->Position().y || _ownBody->GetAngle() != angle) {
            _ownBody->SetTransform({node->Position().x, node->Position().y}, angle);
        }
    }
}

void BoxCollider2D::AddTo(b2Body& body, Vec2 center, float degrees) {
    const Vec2 half = glm::abs(size * GetNode()->WorldScale()) / 2.0f;
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y, {center.x, center.y}, (degrees + angle) * base::kDegToRad);
    const b2FixtureDef def = DefinitionOf(*this, shape);
    Made(body.CreateFixture(&def));
}

void CircleCollider2D::AddTo(b2Body& body, Vec2 center, float /*degrees*/) {
    const Vec2 scale = glm::abs(GetNode()->WorldScale());
    b2CircleShape shape;
    shape.m_p = {center.x, center.y};
    // Box2D has no ellipses, so the larger scale counts: a radius of 0.5 under a scale of (2, -3)
    // becomes 1.5.
    shape.m_radius = radius * std::max(scale.x, scale.y);
    const b2FixtureDef def = DefinitionOf(*this, shape);
    Made(body.CreateFixture(&def));
}

}  // namespace engine
