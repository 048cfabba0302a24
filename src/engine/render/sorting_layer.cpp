/*
 * Turns layer names into comparable ranks and back, by way of one shared list loaded from content.
 * A rank counts places from "Default", so a layer made without a name needs no lookup. The
 * constructor puts up with an unknown name, while the JSON reader refuses it.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>

#include "base/global.h"
#include "base/log.h"
#include "engine/assets/content.h"

namespace engine {
namespace {

struct Layers {
    std::vector<std::string> names = LoadContent<std::vector<std::string>>("render", "SortingLayers");
    // Needs names filled first, which the order of the members ensures; a list without "Default"
    // throws here.
    int defaultIndex = IndexOf("Default").value();

    std::optional<int> IndexOf(std::string_view name) const {
        const auto found = std::find(names.begin(), names.end(), name);
        return found != names.end() ? std::optional(static_cast<int>(found - names.begin())) : std::nullopt;
    }
};

}  // namespace

SortingLayer::SortingLayer(std::string_view name) {
    const Layers& layers = base::Global<Layers>();
    if (const std::optional<int> index = layers.IndexOf(name)) {
        // With Back, Default, Front in the list, Back becomes -1 and Front 1.
        _rank = *index - layers.defaultIndex;
    } else {
        base::ReportFailure("SortingLayer", fmt::format("unknown sorting layer '{}'", name));
    }
}

const std::string& SortingLayer::Name() const {
    const Layers& layers = base::Global<Layers>();
    return layers.names.at(layers.defaultIndex + _rank);
}

}  // namespace engine

void base::JsonCodec<engine::SortingLayer>::Read(const Json& json, engine::SortingLayer& value,
                                                 const JsonReading& reading) {
    const auto name = FromJson<std::string>(json, reading.mode);
    // Checked before the assignment, since the constructor would merely report the name and fall
    // back to "Default".
    if (!Global<engine::Layers>().IndexOf(name)) {
        throw JsonError(fmt::format("unknown sorting layer '{}'", name));
    }
    value = name;
}

base::Json base::JsonCodec<engine::SortingLayer>::Write(const engine::SortingLayer& value) {
    return Json(value.Name());
}
