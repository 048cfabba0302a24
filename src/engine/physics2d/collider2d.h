// The shapes of a rigid body (rigid_body2d.h). A collider with no body above it stands still on a static body of its
// own. Its layer is its own node's, so a child collider may sit on another layer than its body and have listeners of
// its own. Layer, trigger and enabling may change at any time, inside a contact callback too: the world sees the
// change at the next fixed step.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace engine {

class RigidBody2D;

class Collider2D : public Component {
public:
    Vec2 offset{};  // in the node's space
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;
    FIELDS(offset, isTrigger, friction, bounciness);

    RigidBody2D* AttachedBody() const;  // none for a collider on its own static body
    int Layer() const { return GetNode()->Layer(); }
    bool IsSimulated() const { return _fixture != nullptr; }
    // Rises with every attaching of any collider, so that a contact of an earlier life is told apart.
    std::uint64_t Serial() const { return _serial; }

    void OnEnable() final;
    void OnDisable() final;

    // ---- For the physics world. ----
    void Attach();
    void Detach();
    void BeforeStep();
    b2Fixture* Fixture() const { return _fixture; }

protected:
    virtual void AddTo(b2Body& body, Vec2 center, float degrees) = 0;  // center and angle in the body's frame
    void Made(b2Fixture* fixture);

private:
    b2Fixture* _fixture = nullptr;
    b2Body* _ownBody = nullptr;
    std::uint64_t _serial = 0;
    int _filteredLayer = 0;
};

class BoxCollider2D final : public Collider2D {
public:
    Vec2 size{1, 1};
    float angle = 0;  // degrees, on top of the node's rotation
    FIELDS_WITH_BASE(Collider2D, size, angle);

protected:
    void AddTo(b2Body& body, Vec2 center, float degrees) override;
};

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;  // grows with the larger of the node's two scales
    FIELDS_WITH_BASE(Collider2D, radius);

protected:
    void AddTo(b2Body& body, Vec2 center, float degrees) override;
};

// One contact of two solid colliders, as the listener's side sees it.
struct Collision2D {
    Collider2D* collider = nullptr;  // the other side's
    Collider2D* own = nullptr;
    Vec2 point{};   // the first contact point, in world space
    Vec2 normal{};  // from the own side towards the other
};

// A component that also derives from this hears of the contacts of the colliders on its node, and, on a body's node,
// of those of all the body's colliders. The calls come after the fixed step in which the contacts changed, in the
// order Box2D found them. There is no collision exit; a trigger exits when it stops overlapping, not when either side
// is switched off or destroyed. Once a side is switched off, nobody hears more of it.
class ContactListener2D {
public:
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}  // each later step that they still touch
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}              // a trigger and anything, triggers too
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

protected:
    ~ContactListener2D() = default;
};

}  // namespace engine
