/*
 * Numbers layer names in order of first use and turns lists of names into bit masks.
 */
#include "engine/scene/layers.h"

#include <deque>

namespace engine {
namespace {

constexpr size_t kMaxLayers = 32;

// Kept for the whole process, so that a mask may be a constant.
std::deque<std::string>& Names() {
    // A deque leaves its elements in place as it grows at the end, so views from LayerName stay
    // valid.
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

int LayerNamed(std::string_view name) {
    const size_t layer = std::ranges::find(Names(), name) - Names().begin();
    // The index reaches 32 only when the table is full and the name is not in it.
    if (layer == kMaxLayers) throw std::length_error("no room for the layer " + std::string(name));
    if (layer == Names().size()) Names().emplace_back(name);
    return static_cast<int>(layer);
}

std::string_view LayerName(int layer) {
    return Names().at(layer);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= 1u << LayerNamed(name);
    return mask;
}

}  // namespace engine

// A number is taken as raw bits, which is what Write produces. Names may register layers: if
// "Default" is 0 and a new name gets 1, both together read as 3.
void base::JsonCodec<engine::LayerMask>::Read(const Json& json, engine::LayerMask& mask, const JsonReading& reading) {
    if (json.is_number()) return ReadJson(json, mask.bits, reading);
    mask = {};
    for (const auto& name : FromJson<std::vector<std::string>>(json, reading.mode)) {
        mask.bits |= engine::LayerMask::Of({name}).bits;
    }
}

base::Json base::JsonCodec<engine::LayerMask>::Write(const engine::LayerMask& mask) {
    return ToJson(mask.bits);
}
