// Where rasterised drawings and glyphs live: a few large pages that they share, so that a frame needs few batches.
// It is a cache. Over its budget it drops the pages that are least in use, and their owners add again what they need.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/bitmap.h"

namespace engine {

// One page, as the renderer sees it. Pixels wait here until the renderer has sent them to the graphics card.
struct Texture {
    struct Upload {
        int x = 0;
        int y = 0;
        Bitmap bitmap;
    };

    int width = 0;
    int height = 0;
    bool hasWhiteCorner = false;  // its top left pixels are plain white, for untextured shapes
    std::vector<Upload> uploads;
};

// A bitmap's place on a page. The coordinates run from 0 to 1 over the page, v downwards.
struct AtlasRegion {
    const Texture* texture = nullptr;  // null once its page has been dropped
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    mutable std::int64_t lastDrawn = 0;  // the atlas's frame
};

// Keeps a region for as long as the atlas does. Add the bitmap again when it is no longer live.
class AtlasSlot {
public:
    AtlasSlot() = default;
    explicit AtlasSlot(std::shared_ptr<const AtlasRegion> region) : _region(std::move(region)) {}

    bool IsLive() const { return _region && _region->texture != nullptr; }
    const AtlasRegion& operator*() const { return *_region; }
    const AtlasRegion* operator->() const { return _region.get(); }

private:
    std::shared_ptr<const AtlasRegion> _region;
};

class Atlas {
public:
    static constexpr int kPageSide = 2048;  // pixels
    static constexpr int kLongestSide = 4094;
    static constexpr int kBorder = 1;  // pixels of repeated edge, so that filtering never reads a neighbour

    static Atlas& Instance();

    Atlas();
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // True while frames follow each other on a display. Only then is it worth rasterising ahead of need, or putting
    // off a sharper copy of something that is changing size.
    bool animating = false;
    // True while a picture of the whole screen is being listed: it waits for copies that suit it, where a frame lets a
    // smaller one stand in.
    bool wholePicture = false;

    AtlasSlot Add(const Bitmap& bitmap);
    // The same for pixels that already have their border, which they can be given on any thread.
    static Bitmap Bordered(const Bitmap& bitmap);
    AtlasSlot AddBordered(Bitmap bordered);
    // A page that has a white corner.
    const Texture& WhitePage();

    std::int64_t Frame() const { return _frame; }
    // Call between frames: regions stay live throughout one.
    void NextFrame(std::size_t budgetBytes);
    void DropPagesUnusedSince(std::int64_t frame);  // those of which nothing has been added or drawn since
    void Clear();

    std::size_t Bytes() const;
    std::vector<std::shared_ptr<Texture>> Textures() const;

private:
    class Page;

    Page& AddSharedPage();

    std::vector<std::unique_ptr<Page>> _pages;
    std::int64_t _frame = 0;
};

}  // namespace engine
