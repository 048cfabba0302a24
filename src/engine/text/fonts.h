// The game's typeface and its fallbacks for the scripts that it lacks. Turns text into glyphs and glyphs into pixels.
// Lengths are in ems (1 = the font size) unless they say pixels, so one shaping serves every size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct FT_LibraryRec_;

namespace engine {

struct FontFile {
    const char* path;
    const char* package;  // what to install when the file is missing
    float extraWeight;    // ems added to every stem, to match the main typeface
    float lineHeight;
};

struct GlyphId {
    std::uint16_t face = 0;
    std::uint16_t index = 0;  // 0 is the box that stands for a missing glyph
};

struct ShapedGlyph {
    GlyphId id;
    std::size_t source = 0;  // byte offset of the glyph's character
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
    // The inked box, from the pen after the offset; empty for a space.
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

struct GlyphBitmap {
    int width = 0;  // pixels
    int height = 0;
    int left = 0;                        // from the pen to the left edge
    int top = 0;                         // from the baseline up to the top edge
    std::vector<std::uint8_t> coverage;  // top row first
};

class Fonts {
public:
    static Fonts& Instance();

    Fonts();
    // `files` in order of preference; the last is the one for Chinese. Tests give their own.
    explicit Fonts(std::vector<FontFile> files);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // On the main thread, as the rest of this class.
    std::vector<ShapedGlyph> Shape(std::string_view text);
    // The glyph at `pixelsPerEm`, grown all round by `outlinePixels`. On any thread, several at once.
    GlyphBitmap Rasterize(GlyphId glyph, int pixelsPerEm, float outlinePixels);

    // The code points of `text` that no font can draw, each once. A glyph whose outline cannot be loaded counts as
    // missing, so a damaged font gives way to the next one rather than drawing nothing.
    std::vector<char32_t> MissingGlyphs(std::string_view text);
    // The distance between baselines that keeps stacked marks clear of the line above.
    float LineHeight(GlyphId glyph) const;

private:
    class Face;
    class Outlines;

    Face& FaceAt(std::size_t index);
    std::size_t ChooseFace(std::string_view character);
    bool Covers(std::size_t face, std::string_view text);
    bool CanDraw(std::size_t face, std::uint32_t glyph);

    std::vector<FontFile> _files;
    FT_LibraryRec_* _library = nullptr;
    std::vector<std::unique_ptr<Face>> _faces;  // each opened on first use
    std::mutex _openingMutex;
    std::mutex _idleMutex;
    std::vector<std::unique_ptr<Outlines>> _idleOutlines;  // one set for each thread that has rasterised at once
    std::unique_ptr<Outlines> _probe;                      // the main thread's, to try outlines while shaping
    std::vector<std::vector<std::int8_t>> _drawable;       // by face and glyph: unknown 0, drawable 1, broken -1
    // The texts shaped so far: a screen that opens shows many that others have shown, and shaping is most of the cost
    // of a label's first layout.
    std::map<std::string, std::vector<ShapedGlyph>, std::less<>> _shaped;
};

}  // namespace engine
