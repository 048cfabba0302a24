/*
 * Keeps rasterised glyphs in the shared Atlas, looked up by glyph, pixel size and outline width.
 * Get draws a glyph at once when the atlas is not animating; otherwise it adds the glyph to a
 * batch for the raster workers and returns null until a later call finds it done. Workers make
 * bitmaps, and Take moves them into the atlas on the caller's side. After its Get calls a caller
 * needs SendAsked, or a batch that is not full stays unsent.
 */
#include "engine/text/glyph_atlas.h"

#include <stdexcept>

#include "base/global.h"
#include "engine/assets/raster_workers.h"

namespace engine {
namespace {

constexpr int kSmallestEm = 6;  // pixels
constexpr int kLargestEm = 320;
constexpr float kSizesPerDoubling = 2;
constexpr float kOutlineStepsPerPixel = 4;
constexpr int kClearMargin = 1;  // pixels
constexpr std::size_t kGlyphsPerJob = 16;

struct Rasterized {
    Bitmap bordered;  // with the atlas's border
    Rect bounds;
};

struct GlyphRequest {
    GlyphId glyph;
    int pixelsPerEm = 0;
    int outlineSteps = 0;
};

Rasterized Rasterize(Fonts& fonts, GlyphId glyph, int pixelsPerEm, int outlineSteps) {
    const auto em = static_cast<float>(pixelsPerEm);
    const GlyphBitmap ink =
        fonts.Rasterize(glyph, pixelsPerEm, static_cast<float>(outlineSteps) / kOutlineStepsPerPixel);
    // The bounds are in ems from the pen and include the clear margin: at 32 pixels per em, ink
    // with a left of 2 and a width of 16 spans 1/32 to 19/32.
    return {Atlas::Bordered(Bitmap::FromCoverage(ink.width, ink.height, ink.coverage, kClearMargin)),
            {Vec2(ink.left - kClearMargin, ink.top - ink.height - kClearMargin) / em,
             Vec2(ink.left + ink.width + kClearMargin, ink.top + kClearMargin) / em}};
}

}  // namespace

struct GlyphAtlas::Job : WorkerJob {
    Fonts* fonts = nullptr;
    std::vector<GlyphRequest> requests;

    std::vector<Rasterized> made;  // for each request
    std::string failure;           // empty when it succeeded

    void Make() override {
        try {
            for (const GlyphRequest& request : requests) {
                made.push_back(Rasterize(*fonts, request.glyph, request.pixelsPerEm, request.outlineSteps));
            }
        } catch (const std::exception& error) {
            // Ends the whole batch, so all its slots report this failure.
            failure = error.what();
        }
    }
};

GlyphAtlas& GlyphAtlas::Instance() {
    return base::Global<GlyphAtlas>();
}

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

int GlyphAtlas::ChoosePixelsPerEm(float resting, float actual) {
    // Sizes go up by a factor of about 1.41, and the 0.3 allows some 11% of enlargement first.
    // With a resting size of 32, an actual 35 stays at 32 and 40 gives 45. Both sizes must be
    // above zero.
    const float steps = std::ceil(std::log2(actual / resting) * kSizesPerDoubling - 0.3f);
    return std::clamp(base::RoundHalfAway(resting * std::exp2(steps / kSizesPerDoubling)), kSmallestEm, kLargestEm);
}

std::uint64_t GlyphAtlas::Key(GlyphId glyph, int pixelsPerEm, float outlineEms) {
    const auto outlineSteps = static_cast<std::uint16_t>(
        base::RoundHalfAway(outlineEms * static_cast<float>(pixelsPerEm) * kOutlineStepsPerPixel));
    // Sixteen bits for each part, so pixelsPerEm must stay below 65536.
    return std::uint64_t{glyph.face} << 48 | std::uint64_t{glyph.index} << 32 |
           static_cast<std::uint64_t>(pixelsPerEm) << 16 | outlineSteps;
}

const GlyphAtlas::Entry* GlyphAtlas::Find(GlyphId glyph, int pixelsPerEm, float outlineEms) {
    const auto known = _slots.find(Key(glyph, pixelsPerEm, outlineEms));
    if (known == _slots.end()) return nullptr;
    // May throw, if the glyph's job has failed.
    Take(known->second);
    return known->second.entry.slot.IsLive() ? &known->second.entry : nullptr;
}

const GlyphAtlas::Entry* GlyphAtlas::Get(GlyphId glyph, int pixelsPerEm, float outlineEms) {
    const std::uint64_t key = Key(glyph, pixelsPerEm, outlineEms);
    Slot& slot = _slots[key];
    Take(slot);
    if (slot.entry.slot.IsLive()) return &slot.entry;
    if (slot.job) return nullptr;  // every glyph is urgent
    // The rounded steps from the key, so the bitmap matches what it is filed under.
    const auto outlineSteps = static_cast<int>(key & 0xffff);
    if (!Atlas::Instance().animating) {
        Rasterized made = Rasterize(Fonts::Instance(), glyph, pixelsPerEm, outlineSteps);
        slot.entry = {Atlas::Instance().AddBordered(std::move(made.bordered)), made.bounds};
        return &slot.entry;
    }
    if (!_asked) {
        _asked = std::make_shared<Job>();
        _asked->urgent = true;
        _asked->fonts = &Fonts::Instance();
    }
    slot.job = _asked;
    // The index that the request is about to get; Take finds its result there.
    slot.place = _asked->requests.size();
    _asked->requests.push_back({glyph, pixelsPerEm, outlineSteps});
    if (_asked->requests.size() >= kGlyphsPerJob) SendAsked();
    return nullptr;
}

void GlyphAtlas::SendAsked() {
    if (_asked) RasterWorkers::Instance().Queue(std::move(_asked));
    _asked.reset();
}

// A failure is the caller's, as it would have been had the glyph been rasterised in its frame.
void GlyphAtlas::Take(Slot& slot) {
    if (!slot.job || !slot.job->done) return;
    // Taken out of the slot before the throw, so a slot reports a failure once and the next Get
    // asks afresh.
    const std::shared_ptr<Job> job = std::move(slot.job);
    if (!job->failure.empty()) throw std::runtime_error(job->failure);
    Rasterized& made = job->made.at(slot.place);
    slot.entry = {Atlas::Instance().AddBordered(std::move(made.bordered)), made.bounds};
}

}  // namespace engine
