// Glyphs as pixels in the shared atlas, so that text and pictures are drawn in the same batches.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/assets/atlas.h"
#include "engine/text/fonts.h"
#include "engine/types.h"

namespace engine {

class GlyphAtlas {
public:
    struct Entry {
        AtlasSlot slot;
        Rect bounds;  // what the slot covers, in ems from the pen
    };

    static GlyphAtlas& Instance();

    // The size at which to rasterise text that would measure `resting` pixels an em if nothing scaled it, and now
    // measures `actual`. Text that grows or shrinks passes through only a few sizes.
    static int ChoosePixelsPerEm(float resting, float actual);

    // Grown all round by `outlineEms`.
    const Entry& Get(GlyphId glyph, int pixelsPerEm, float outlineEms);

private:
    std::unordered_map<std::uint64_t, Entry> _entries;
};

}  // namespace engine
