#include "engine/assets/raster_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/svg_drawing.h"

namespace engine {
namespace {

// A copy is good for sizes this far from its own. Smaller than that it shimmers, larger it blurs.
constexpr float kMostShrunk = 1.8f;
constexpr float kMostStretched = 1.16f;

constexpr int kFramesBeforeSharper = 2;
constexpr int kFramesBeforeSmaller = 20;
constexpr float kRoomToGrow = 1.2f;
constexpr float kLargestGuess = 1400;  // pixels: the longest side that is rasterised for a size not yet asked for

float LongestSide(const SvgDrawing& drawing) {
    return std::max(drawing.Width(), drawing.Height());
}

float Bounded(const SvgDrawing& drawing, float scale) {
    return std::min(std::max(scale, 4 / drawing.Width()), (Atlas::kLongestSide - 4) / LongestSide(drawing));
}

bool Suits(const RasterCache::Copy& copy, float scale) {
    return copy.scale <= scale * kMostShrunk && copy.scale * kMostStretched >= scale;
}

}  // namespace

const RasterCache::Copy& RasterCache::Get(const SvgDrawing& drawing, Request request) {
    request.scale = Bounded(drawing, request.scale);
    const Copy* nearest = Nearest(request);
    if (nearest != nullptr && Suits(*nearest, request.scale)) {
        return *nearest;
    }
    const Atlas& atlas = Atlas::Instance();
    if (!atlas.animating) {
        return Add(drawing, request.scale, request.grey);
    }
    if (nearest == nullptr) {
        const float guess = std::min(request.restingScale, kLargestGuess / LongestSide(drawing));
        return Add(drawing, std::max(request.scale, guess), request.grey);
    }
    const bool blurred = nearest->scale < request.scale;
    if (CountMiss(atlas.Frame()) < (blurred ? kFramesBeforeSharper : kFramesBeforeSmaller)) {
        return *nearest;
    }
    _missesInARow = 0;
    return Add(drawing, Bounded(drawing, request.scale * (blurred ? kRoomToGrow : 1)), request.grey);
}

void RasterCache::Preload(const SvgDrawing& drawing, float scale) {
    const Atlas& atlas = Atlas::Instance();
    if (!atlas.animating) {
        return;
    }
    scale = Bounded(drawing, scale);
    const Copy* copy = Nearest({.scale = scale});
    if (copy == nullptr || !Suits(*copy, scale)) {
        copy = &Add(drawing, scale, false);
    }
    copy->slot->lastDrawn = atlas.Frame();
}

const RasterCache::Copy* RasterCache::Nearest(const Request& request) const {
    const auto distance = [&request](const Copy& copy) {
        const float ratio = copy.scale / request.scale;
        return ratio >= 1 ? (ratio - 1) / (kMostShrunk - 1) : (1 / ratio - 1) / (kMostStretched - 1);
    };
    const Copy* nearest = nullptr;
    for (const Copy& copy : _copies) {
        const bool usable = copy.grey == request.grey && copy.slot.IsLive();
        if (usable && (nearest == nullptr || distance(copy) < distance(*nearest))) {
            nearest = &copy;
        }
    }
    return nearest;
}

const RasterCache::Copy& RasterCache::Add(const SvgDrawing& drawing, float scale, bool grey) {
    const int columns = std::max(1, static_cast<int>(std::ceil(drawing.Width() * scale - 0.01f)));
    Bitmap bitmap = _layer == kWholeDrawing ? drawing.Rasterize(columns) : drawing.RasterizeLayer(_layer, columns);
    Rect area{{0, 0}, {drawing.Width(), drawing.Height()}};
    if (_layer != kWholeDrawing) {
        // One clear pixel stays all round, so that the edges are smooth when the layer turns.
        const PixelBox ink = bitmap.InkedBox();
        const PixelBox box{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
        const float unit = drawing.Width() / static_cast<float>(columns);
        const Vec2 topLeft = Vec2(0, drawing.Height()) + Vec2(box.x, -box.y) * unit;
        area = {topLeft - Vec2(0, box.height) * unit, topLeft + Vec2(box.width, 0) * unit};
        bitmap = bitmap.Cropped(box);
    }
    if (grey) {
        bitmap.Desaturate();
    }
    std::erase_if(_copies, [](const Copy& copy) { return !copy.slot.IsLive(); });
    return _copies.emplace_back(Copy{Atlas::Instance().Add(bitmap), area, scale, grey});
}

int RasterCache::CountMiss(std::int64_t frame) {
    if (frame != _lastMiss) {
        _missesInARow = frame == _lastMiss + 1 ? _missesInARow + 1 : 1;
        _lastMiss = frame;
    }
    return _missesInARow;
}

}  // namespace engine
