// The rasterised copies of one drawing, or of one layer of it: a copy for each size at which it is being shown.
// While frames follow each other on a display, a copy that is missing is made by the raster workers, and what is
// nearest stands in for it until it comes; without a display it is made at once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/atlas.h"
#include "engine/assets/raster_workers.h"
#include "engine/types.h"

namespace engine {

class SvgDrawing;

class RasterCache {
public:
    static constexpr int kWholeDrawing = RasterJob::kWholeDrawing;

    // Scales are in pixels to an SVG unit.
    struct Request {
        float scale = 1;
        float restingScale = 1;  // what it would be if no node were scaled: things often grow into view
        bool grey = false;
        // A large drawing met for the first time is first made small, which is quick, to stand in while the whole of
        // it is made: a frame waits for the small copy at most.
        bool smallFirst = true;
    };

    struct Copy {
        AtlasSlot slot;
        Rect area;  // what it covers, in SVG units from the drawing's bottom left; a layer is trimmed to its ink
        float scale = 1;
        bool grey = false;
    };

    explicit RasterCache(int layer = kWholeDrawing) : _layer(layer) {}

    // Valid until the next call. Null while the first copy is being made. Throws when the drawing cannot be rasterised.
    const Copy* Get(const SvgDrawing& drawing, Request request);
    // Has a copy of that size made ahead of need. Does nothing without a display.
    void Preload(const SvgDrawing& drawing, float scale);

private:
    const Copy* Nearest(const Request& request) const;
    const Copy& Add(RasterJob& job);
    // Queues a job for that size unless one that would do is already on its way.
    void Ask(const SvgDrawing& drawing, float scale, const Request& request, bool urgent);
    void TakeFinished();
    int CountMiss(std::int64_t frame);

    int _layer;
    std::vector<Copy> _copies;
    std::vector<std::shared_ptr<RasterJob>> _jobs;  // on their way
    std::int64_t _lastMiss = -1;                    // the atlas's frame
    int _missesInARow = 0;
};

}  // namespace engine
