// A drawing from content/art/, known by its file stem. Asking for its size only reads the file; it is rasterised when
// it is first drawn, at the size at which it is drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/json.h"
#include "engine/types.h"

namespace engine {

class RasterCache;
class SvgDrawing;

inline constexpr float kArtUnitsPerWorldUnit = 100;

// The edges that keep their size when a picture is stretched, in SVG units.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool IsEmpty() const { return left + top + right + bottom <= 0; }
};

// A light handle, good for the whole run. It is empty for an empty name; so it is for a name that no file has, which
// is reported once. In a template it is the name.
class Picture {
public:
    Picture() = default;
    Picture(std::string_view name);
    Picture(const char* name) : Picture(std::string_view(name)) {}
    Picture(const std::string& name) : Picture(std::string_view(name)) {}

    static bool Exists(std::string_view name);

    explicit operator bool() const;
    bool operator==(const Picture&) const = default;
    const std::string& Name() const;

    // In SVG units; zero when empty.
    Vec2 Size() const;
    Vec2 Origin() const;  // from the bottom left
    Borders SliceBorders() const;

    // Rasterises it now rather than in the frame that first shows it. Does nothing without a display.
    void Preload(float pixelsPerArtUnit) const;

    // For those who draw. Null when empty, or when the file is faulty; and, while a frame's list is built on a display
    // (UnreadPictures), while a worker is still reading the file: that one goes before what is made ahead of need.
    const SvgDrawing* Drawing() const;
    RasterCache& Rasters() const;

private:
    struct File;

    File* _file = nullptr;
};

// While one lives, a picture whose file a worker is still reading is not waited for as it is drawn: it shows nothing,
// as a drawing still being rasterised does, and is counted here. For a frame's list on a display; one at a time.
class UnreadPictures {
public:
    UnreadPictures();
    ~UnreadPictures();
    UnreadPictures(const UnreadPictures&) = delete;
    UnreadPictures& operator=(const UnreadPictures&) = delete;

    static UnreadPictures* Current();
    // Those met so far, each time it was drawn.
    int Count() const { return _count; }

private:
    friend class Picture;
    int _count = 0;
};

}  // namespace engine

DECLARE_JSON_CODEC(engine::Picture);
