#include "engine/assets/raster_cache.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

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
// The longest side of the small copy that stands in first (Request::smallFirst), for drawings twice as large.
constexpr float kSmallFirstSide = 256;  // pixels

float LongestSide(const SvgDrawing& drawing) {
    return std::max(drawing.Width(), drawing.Height());
}

float Bounded(const SvgDrawing& drawing, float scale) {
    return std::min(std::max(scale, 4 / drawing.Width()), (Atlas::kLongestSide - 4) / LongestSide(drawing));
}

bool Suits(float copyScale, float scale) {
    return copyScale <= scale * kMostShrunk && copyScale * kMostStretched >= scale;
}

}  // namespace

const RasterCache::Copy* RasterCache::Get(const SvgDrawing& drawing, Request request) {
    TakeFinished();
    request.scale = Bounded(drawing, request.scale);
    const Copy* nearest = Nearest(request);
    if (nearest != nullptr && Suits(nearest->scale, request.scale)) {
        return nearest;
    }
    const Atlas& atlas = Atlas::Instance();
    if (!atlas.animating) {
        RasterJob job;
        job.drawing = &drawing;
        job.layer = _layer;
        job.scale = request.scale;
        job.grey = request.grey;
        job.Run();
        if (!job.failure.empty()) {
            throw std::runtime_error(job.failure);
        }
        return &Add(job);
    }
    if (atlas.wholePicture) {
        Ask(drawing, request.scale, request, true);
        return nullptr;
    }
    if (nearest == nullptr) {
        const float guess = std::min(request.restingScale, kLargestGuess / LongestSide(drawing));
        const float scale = std::max(request.scale, guess);
        const float small = kSmallFirstSide / LongestSide(drawing);
        const bool first = request.smallFirst && scale > 2 * small;
        // The whole before the small copy, which would otherwise pass for one that does, when it suits the size of the
        // moment of something growing into view.
        Ask(drawing, scale, request, !first);
        if (first) Ask(drawing, small, {.scale = small, .restingScale = small, .grey = request.grey}, true);
        return nullptr;
    }
    const bool blurred = nearest->scale < request.scale;
    if (CountMiss(atlas.Frame()) < (blurred ? kFramesBeforeSharper : kFramesBeforeSmaller)) {
        return nearest;
    }
    _missesInARow = 0;
    // A blurred copy shows; one that is a little too sharp hardly does.
    Ask(drawing, Bounded(drawing, request.scale * (blurred ? kRoomToGrow : 1)), request, blurred);
    return nearest;
}

void RasterCache::Preload(const SvgDrawing& drawing, float scale) {
    if (!Atlas::Instance().animating) {
        return;
    }
    scale = Bounded(drawing, scale);
    const Request request{.scale = scale, .restingScale = scale};
    const Copy* copy = Nearest(request);
    if (copy != nullptr && Suits(copy->scale, scale)) {
        copy->slot->lastDrawn = Atlas::Instance().Frame();
        return;
    }
    Ask(drawing, scale, request, false);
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

const RasterCache::Copy& RasterCache::Add(RasterJob& job) {
    std::erase_if(_copies, [](const Copy& copy) { return !copy.slot.IsLive(); });
    return _copies.emplace_back(
        Copy{Atlas::Instance().AddBordered(std::move(job.bitmap)), job.area, job.scale, job.grey});
}

void RasterCache::Ask(const SvgDrawing& drawing, float scale, const Request& request, bool urgent) {
    RasterWorkers& workers = RasterWorkers::Instance();
    for (const std::shared_ptr<RasterJob>& job : _jobs) {
        const bool same = job->scale == scale || Suits(job->scale, request.scale);
        if (job->grey == request.grey && same) {
            if (urgent) {
                workers.Hasten(job);
            }
            return;
        }
    }
    const auto& job = _jobs.emplace_back(std::make_shared<RasterJob>());
    job->drawing = &drawing;
    job->layer = _layer;
    job->scale = scale;
    job->grey = request.grey;
    job->urgent = urgent;
    workers.Queue(job);
}

// A failure is the caller's, as it would have been had the copy been made in its frame.
void RasterCache::TakeFinished() {
    std::string failure;
    for (auto job = _jobs.begin(); job != _jobs.end();) {
        if (!(*job)->done) {
            ++job;
            continue;
        }
        if ((*job)->failure.empty()) {
            Add(**job);
        } else {
            failure = (*job)->failure;
        }
        job = _jobs.erase(job);
    }
    if (!failure.empty()) {
        throw std::runtime_error(failure);
    }
}

int RasterCache::CountMiss(std::int64_t frame) {
    if (frame != _lastMiss) {
        _missesInARow = frame == _lastMiss + 1 ? _missesInARow + 1 : 1;
        _lastMiss = frame;
    }
    return _missesInARow;
}

}  // namespace engine
