#include "minigames/stingfall/sf_types.h"

namespace game::stingfall {

int LayerOf(std::string_view name) {
    return engine::LayerNamed(name);
}

bool OnLayer(const Node& node, std::string_view layer) {
    return node.Layer() == engine::LayerNamed(layer);
}

}  // namespace game::stingfall
