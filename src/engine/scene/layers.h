// Layers sort nodes into kinds for physics queries. Templates and code call them by name.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/json.h"

namespace engine {

int LayerNamed(std::string_view name);  // "Default" is 0; a new name takes the next of the 32 numbers
std::string_view LayerName(int layer);

// In a template: a list of layer names.
struct LayerMask {
    std::uint32_t bits = 0;

    static LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);
    bool Has(int layer) const { return (bits >> layer & 1) != 0; }
};

}  // namespace engine

DECLARE_JSON_CODEC(engine::LayerMask);
