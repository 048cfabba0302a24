#include "engine/text/glyph_atlas.h"

#include "base/global.h"

namespace engine {
namespace {

constexpr int kSmallestEm = 6;  // pixels
constexpr int kLargestEm = 320;
constexpr float kSizesPerDoubling = 2;
constexpr float kOutlineStepsPerPixel = 4;
constexpr int kClearMargin = 1;  // pixels

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    return base::Global<GlyphAtlas>();
}

int GlyphAtlas::ChoosePixelsPerEm(float resting, float actual) {
    const float steps = std::ceil(std::log2(actual / resting) * kSizesPerDoubling - 0.3f);
    return std::clamp(base::RoundHalfAway(resting * std::exp2(steps / kSizesPerDoubling)), kSmallestEm, kLargestEm);
}

const GlyphAtlas::Entry& GlyphAtlas::Get(GlyphId glyph, int pixelsPerEm, float outlineEms) {
    const auto em = static_cast<float>(pixelsPerEm);
    const auto outlineSteps = static_cast<std::uint16_t>(base::RoundHalfAway(outlineEms * em * kOutlineStepsPerPixel));
    const std::uint64_t key = std::uint64_t{glyph.face} << 48 | std::uint64_t{glyph.index} << 32 |
                              static_cast<std::uint64_t>(pixelsPerEm) << 16 | outlineSteps;
    Entry& entry = _entries[key];
    if (entry.slot.IsLive()) return entry;

    const GlyphBitmap ink = Fonts::Instance().Rasterize(glyph, pixelsPerEm, outlineSteps / kOutlineStepsPerPixel);
    entry.slot = Atlas::Instance().Add(Bitmap::FromCoverage(ink.width, ink.height, ink.coverage, kClearMargin));
    entry.bounds = {Vec2(ink.left - kClearMargin, ink.top - ink.height - kClearMargin) / em,
                    Vec2(ink.left + ink.width + kClearMargin, ink.top + kClearMargin) / em};
    return entry;
}

}  // namespace engine
