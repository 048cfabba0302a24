// The coarse order of what is drawn. content/render/SortingLayers.json lists the layers from back to front.
#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "base/json.h"

namespace engine {

// Made from its name; an unknown name is reported and gives "Default".
class SortingLayer {
public:
    SortingLayer() = default;
    SortingLayer(std::string_view name);
    SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}
    SortingLayer(const std::string& name) : SortingLayer(std::string_view(name)) {}

    const std::string& Name() const;
    auto operator<=>(const SortingLayer&) const = default;

private:
    int _rank = 0;  // places in front of "Default"
};

}  // namespace engine

DECLARE_JSON_CODEC(engine::SortingLayer);
