/*
 * Keeps the list of colliders that are switched on, and turns each one's node and size into a
 * shape in the world.
 */
#include "engine/physics/collider.h"

#include "base/global.h"
#include "engine/scene/register.h"

namespace engine {
namespace {

struct Colliders {
    std::vector<Collider*> active;
    std::uint64_t lastSerial = 0;
};

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);

void Collider::OnEnable() {
    Colliders& colliders = base::Global<Colliders>();
    // Appending under a rising serial keeps the list sorted. One switched on again gets a new
    // serial and goes last.
    _serial = ++colliders.lastSerial;
    colliders.active.push_back(this);
}

void Collider::OnDisable() {
    std::erase(base::Global<Colliders>().active, this);
}

Shape BoxCollider::WorldShape() const {
    // Shape::Box takes half extents and drops their sign, so a mirrored node works.
    return Shape::Box(GetNode()->ToWorld(center), size * GetNode()->WorldScale() / 2.0f);
}

Shape CircleCollider::WorldShape() const {
    const Vec2 scale = glm::abs(GetNode()->WorldScale());
    return Shape::Circle(GetNode()->ToWorld(center), radius * std::max(scale.x, scale.y));
}

const std::vector<Collider*>& ActiveColliders() {
    return base::Global<Colliders>().active;
}

}  // namespace engine
