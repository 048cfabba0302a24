// The rasterised copies of one drawing, or of one layer of it: a copy for each size at which it is being shown.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/atlas.h"
#include "engine/types.h"

namespace engine {

class SvgDrawing;

class RasterCache {
public:
    static constexpr int kWholeDrawing = -1;

    // Scales are in pixels to an SVG unit.
    struct Request {
        float scale = 1;
        float restingScale = 1;  // what it would be if no node were scaled: things often grow into view
        bool grey = false;
    };

    struct Copy {
        AtlasSlot slot;
        Rect area;  // what it covers, in SVG units from the drawing's bottom left; a layer is trimmed to its ink
        float scale = 1;
        bool grey = false;
    };

    explicit RasterCache(int layer = kWholeDrawing) : _layer(layer) {}

    // Valid until the next call.
    const Copy& Get(const SvgDrawing& drawing, Request request);
    void Preload(const SvgDrawing& drawing, float scale);

private:
    const Copy* Nearest(const Request& request) const;
    const Copy& Add(const SvgDrawing& drawing, float scale, bool grey);
    int CountMiss(std::int64_t frame);

    int _layer;
    std::vector<Copy> _copies;
    std::int64_t _lastMiss = -1;  // the atlas's frame
    int _missesInARow = 0;
};

}  // namespace engine
