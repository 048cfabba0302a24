// Glyphs as pixels in the shared atlas, so that text and pictures are drawn in the same batches.
#pragma once

#include <cstdint>
#include <memory>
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

    GlyphAtlas();
    ~GlyphAtlas();

    // The size at which to rasterise text that would measure `resting` pixels an em if nothing scaled it, and now
    // measures `actual`. Text that grows or shrinks passes through only a few sizes.
    static int ChoosePixelsPerEm(float resting, float actual);

    // Grown all round by `outlineEms`; valid for the frame. While frames follow each other on a display, a glyph met
    // for the first time at a size is rasterised by the raster workers, and is null until it has come; otherwise it
    // is rasterised here. Throws when it cannot be rasterised.
    const Entry* Get(GlyphId glyph, int pixelsPerEm, float outlineEms);
    // Queues what has been asked for since the last time, a few glyphs to a job. Call it after a text's glyphs.
    void SendAsked();
    // The same if it is at hand, without asking for it.
    const Entry* Find(GlyphId glyph, int pixelsPerEm, float outlineEms);

private:
    struct Job;
    struct Slot {
        Entry entry;
        std::shared_ptr<Job> job;  // on its way
        std::size_t place = 0;     // in the job
    };

    static std::uint64_t Key(GlyphId glyph, int pixelsPerEm, float outlineEms);
    void Take(Slot& slot);

    std::unordered_map<std::uint64_t, Slot> _slots;
    std::shared_ptr<Job> _asked;
};

}  // namespace engine
