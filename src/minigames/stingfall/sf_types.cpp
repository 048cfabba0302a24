/*
 * Looks up layers by name and steps nodes toward a point, keeping no state of its own.
 */
#include "minigames/stingfall/sf_types.h"

#include "engine/time/clock.h"

namespace game::stingfall {

int LayerOf(std::string_view name) {
    return engine::LayerNamed(name);
}

bool OnLayer(const Node& node, std::string_view layer) {
    return node.Layer() == engine::LayerNamed(layer);
}

void MoveToward(Node& node, Vec2 target, float speed) {
    const Vec2 at = node.Position();
    const Vec2 to = target - at;
    const float distance = glm::length(to);
    const float step = speed * engine::DeltaTime();
    // Landing on the target within one step also avoids dividing by a zero distance. At speed 10
    // and 0.02 s the step is 0.2, so a remaining 0.15 snaps.
    node.SetPosition(distance <= step ? target : at + to / distance * step);
}

}  // namespace game::stingfall
