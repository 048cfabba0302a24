// The shapes that units touch and find each other by. They move and scale with their node but never rotate, and they
// push nothing away. Their layer and tag are their node's.
#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class Collider : public Component {
public:
    Vec2 center{};                         // in the node's space
    bool isTrigger = false;                // two colliders make contact when at least one is a trigger...
    LayerMask touches = LayerMask::All();  // ...and each lists the other's layer here
    FIELDS(center, isTrigger, touches);

    virtual Shape WorldShape() const = 0;
    Rect Bounds() const { return WorldShape().Bounds(); }
    Vec2 ClosestPoint(Vec2 point) const { return WorldShape().ClosestPoint(point); }

    // Rises with every switching on of any collider; queries and contacts come in this order.
    std::uint64_t Serial() const { return _serial; }

    void OnEnable() final;
    void OnDisable() final;

private:
    std::uint64_t _serial = 0;
};

class BoxCollider final : public Collider {
public:
    Vec2 size{1, 1};
    FIELDS_WITH_BASE(Collider, size);

    Shape WorldShape() const override;
};

class CircleCollider final : public Collider {
public:
    float radius = 0.5f;  // grows with the larger of the node's two scales
    FIELDS_WITH_BASE(Collider, radius);

    Shape WorldShape() const override;
};

// A component that also derives from this hears, while it is enabled, of the contacts of the colliders on its node,
// and of those below it when its node has their Body. The calls come after each fixed step's updates.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}  // also when either is switched on while they overlap
    virtual void OnTriggerStay(Collider& /*other*/) {}   // in each later step
    virtual void OnTriggerExit(Collider& /*other*/) {}   // only by moving apart: not when switched off or destroyed

protected:
    ~TriggerListener() = default;
};

// Those that are switched on, by serial.
const std::vector<Collider*>& ActiveColliders();

}  // namespace engine
