/*
 * Turns text into positioned glyphs with HarfBuzz and glyphs into coverage bitmaps with FreeType,
 * choosing among several font files. Shape splits a text into runs by ChooseFace, which takes a
 * font that both maps a character and can load its outline, and has a Face shape the runs.
 * Rasterize borrows an Outlines, a set of FreeType faces that one thread uses at a time, and gives
 * it back afterwards. Both sides open the same files under the same face index, so a GlyphId from
 * shaping names the right outline. Shaping keeps its caches without a lock and stays on one
 * thread, while rasterising may run on several.
 */
#include "engine/text/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "base/global.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

// In order of preference; the last is the one for Chinese.
std::vector<FontFile> DefaultFiles() {
    return {
        FontFile{"/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf", "fonts-mplus", 0, 1.22f},
        FontFile{"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", "fonts-noto-core", 0.015f, 1.22f},
        FontFile{"/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", "fonts-noto-core", 0.01f, 1.4f},
        FontFile{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei", 0.032f, 1.25f},
    };
}
constexpr float kFixedPointOne = 64;  // the rasteriser counts in 64ths of a pixel

// The main typeface has only some Chinese characters, and in their Japanese forms; a line must not mix two fonts.
bool IsChinese(char32_t codePoint) {
    // The first range also takes in kana and CJK punctuation, the second the fullwidth forms, so
    // these follow the ideographs into the same font.
    return (codePoint >= 0x2E80 && codePoint <= 0x9FFF) || (codePoint >= 0xFF00 && codePoint <= 0xFF60);
}

// Line breaks, zero-width joiners and the like draw nothing. Without this exception a font that
// does not map them would count as lacking the character, and the run would switch fonts for no
// visible reason.
bool NeedsNoGlyph(char32_t codePoint) {
    const auto character = static_cast<UChar32>(codePoint);
    return u_iscntrl(character) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& rendered) {
    const FT_Bitmap& source = rendered.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), rendered.left, rendered.top, {}};
    for (int row = 0; row < bitmap.height; ++row) {
        // Rows lie `pitch` bytes apart, which may be more than the width: with a width of 5 and a
        // pitch of 8, row 2 begins at byte 16. The pixels are copied because the caller frees the
        // rendered glyph.
        const unsigned char* first = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

// Adds `inner`'s ink to `outer`, which encloses it.
void Overlay(GlyphBitmap& outer, const GlyphBitmap& inner) {
    for (int y = 0; y < inner.height; ++y) {
        for (int x = 0; x < inner.width; ++x) {
            // Both bitmaps are placed from the same pen: with lefts of -2 outside and 1 inside,
            // the inner column 0 lands in column 3. Rows count downwards from the top, so tops of
            // 12 and 10 put the inner row 0 in row 2.
            const int column = x + inner.left - outer.left;
            const int row = y + outer.top - inner.top;
            if (column < 0 || column >= outer.width || row < 0 || row >= outer.height) {
                continue;
            }
            auto& target = outer.coverage[static_cast<std::size_t>(row * outer.width + column)];
            const int ink = inner.coverage[static_cast<std::size_t>(y * inner.width + x)];
            // Added as int and capped, so that 200 and 100 give 255 instead of wrapping round to
            // 44.
            target = static_cast<std::uint8_t>(std::min(255, target + ink));
        }
    }
}

std::runtime_error CannotOpen(const FontFile& file) {
    return std::runtime_error(std::string("Cannot open the font ") + file.path + "; install " + file.package);
}

}  // namespace

// Shapes text, on the main thread.
class Fonts::Face {
public:
    Face(std::size_t index, const FontFile& file) : _index(index), _extraWeight(file.extraWeight) {
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.path);
        // A file that opens but holds no font face is refused as well. hb_blob_destroy accepts
        // null, so both cases share one way out.
        if (blob == nullptr || hb_face_count(blob) == 0) {
            hb_blob_destroy(blob);
            throw CannotOpen(file);
        }
        // Face 0 of a collection, the same one that Outlines opens; the glyph numbers of the two
        // have to agree.
        hb_face_t* face = hb_face_create(blob, 0);
        _shaper = hb_font_create(face);
        // A new HarfBuzz font measures in font units: at 1000 units per em, an advance of 600
        // becomes 0.6 em.
        _unit = 1.0f / static_cast<float>(hb_face_get_upem(face));
        // The font keeps its own reference to the face, and the face to the blob, so dropping
        // these here leaves both alive until the destructor.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        _buffer = hb_buffer_create();
    }

    ~Face() {
        hb_buffer_destroy(_buffer);
        hb_font_destroy(_shaper);
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    // The glyph that the font maps `codePoint` to, 0 if none.
    hb_codepoint_t NominalGlyph(char32_t codePoint) const {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(_shaper, codePoint, &glyph) ? glyph : 0;
    }

    void Shape(std::string_view text, std::size_t begin, std::size_t end, std::vector<ShapedGlyph>& glyphs) {
        hb_buffer_clear_contents(_buffer);
        // HarfBuzz gets the whole text with the range to shape, so it sees the letters around the
        // run, and its clusters are byte offsets into `text` rather than into the run.
        hb_buffer_add_utf8(_buffer, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                           static_cast<int>(end - begin));
        // Direction and language are set before the guess, which fills in just what is unset. The
        // script then comes from the text, and the language does not depend on the machine's
        // locale.
        hb_buffer_set_direction(_buffer, HB_DIRECTION_LTR);
        hb_buffer_set_language(_buffer, hb_language_from_string("und", -1));
        hb_buffer_guess_segment_properties(_buffer);
        // Without ligatures every character keeps a glyph of its own to colour, type out or put a caret after.
        const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        hb_shape(_shaper, _buffer, &noLigatures, 1);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(_buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(_buffer, nullptr);
        for (unsigned i = 0; i < count; ++i) {
            glyphs.push_back(Describe(infos[i], positions[i]));
        }
    }

private:
    float Ems(hb_position_t length) const { return static_cast<float>(length) * _unit; }

    // Worked out from the glyph's outline, which the font reads afresh each time: kept once known.
    const hb_glyph_extents_t& Ink(hb_codepoint_t glyph) {
        // References into an unordered_map survive its growth, so the result stays good when more
        // glyphs are added.
        const auto [known, isNew] = _ink.try_emplace(glyph);
        if (isNew) hb_font_get_glyph_extents(_shaper, glyph, &known->second);
        return known->second;
    }

    ShapedGlyph Describe(const hb_glyph_info_t& info, const hb_glyph_position_t& position) {
        const hb_glyph_extents_t& ink = Ink(info.codepoint);
        // A combining mark has no advance and gets none here; widening it would push the next
        // glyph away from its base.
        const float widening = position.x_advance > 0 ? _extraWeight : 0;
        // After shaping, `codepoint` holds a glyph index. HarfBuzz heights run downwards: a
        // y_bearing of 700 and a height of -720 at 1000 units per em give a top of 0.7 and a
        // bottom of -0.02.
        return {.id = {static_cast<std::uint16_t>(_index), static_cast<std::uint16_t>(info.codepoint)},
                .source = info.cluster,
                .advance = Ems(position.x_advance) + widening,
                .offsetX = Ems(position.x_offset),
                .offsetY = Ems(position.y_offset),
                .left = Ems(ink.x_bearing),
                .bottom = Ems(ink.y_bearing + ink.height),
                .right = Ems(ink.x_bearing + ink.width),
                .top = Ems(ink.y_bearing)};
    }

    std::size_t _index;
    float _extraWeight;
    hb_font_t* _shaper = nullptr;
    hb_buffer_t* _buffer = nullptr;
    float _unit = 0;  // ems per font unit
    std::unordered_map<hb_codepoint_t, hb_glyph_extents_t> _ink;
};

// The rasteriser's faces, opened as they are needed. A face may be used by one thread at a time, so each thread that
// rasterises takes a set of its own; opening and closing one must not overlap with another's.
class Fonts::Outlines {
public:
    // Opens no font yet. The mutex and the file list are held by reference, so their owner has to
    // outlive this set.
    Outlines(FT_Library library, std::mutex& opening, const std::vector<FontFile>& files)
        : _library(library), _opening(opening), _files(files), _faces(files.size(), nullptr) {}

    ~Outlines() {
        const std::scoped_lock lock(_opening);
        for (FT_Face face : _faces) {
            if (face != nullptr) {
                FT_Done_Face(face);
            }
        }
    }

    Outlines(const Outlines&) = delete;
    Outlines& operator=(const Outlines&) = delete;

    // Whether the glyph's outline loads: a damaged font can map a character to a glyph that it cannot draw.
    bool CanLoad(std::size_t faceIndex, std::uint32_t glyph) {
        try {
            FT_Face face = FaceAt(faceIndex);
            FT_Set_Pixel_Sizes(face, 0, kProbePixels);
            // The same flags as in Rasterize, so that a glyph which passes here is loaded in the
            // same way when it is drawn.
            return FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    GlyphBitmap Rasterize(GlyphId glyph, int pixelsPerEm, float outlinePixels) {
        FT_Face face = FaceAt(glyph.face);
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm));
        if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
            return {};
        }
        // A weight of 0.032 em at 100 pixels per em is 3.2 pixels, cut to 204 of the rasteriser's
        // 64ths.
        const float extraPixels = _files.at(glyph.face).extraWeight * static_cast<float>(pixelsPerEm);
        const auto weight = static_cast<FT_Pos>(extraPixels * kFixedPointOne);
        FT_Outline_Embolden(&face->glyph->outline, weight);
        // Emboldening grows the outline to the right and upwards; moving it back by half the
        // weight centres the growth on the original shape.
        FT_Outline_Translate(&face->glyph->outline, -weight / 2, -weight / 2);

        GlyphBitmap body = RenderLoaded(face, 0);
        if (outlinePixels <= 0) {
            return body;
        }
        // The loaded outline is still intact, as RenderLoaded works on a copy. The stroke is a
        // band on both sides of the edge and leaves the middle of thick stems open, so the body is
        // laid over it. The rim is the larger bitmap and therefore the one returned.
        GlyphBitmap rim = RenderLoaded(face, outlinePixels);
        Overlay(rim, body);
        return rim;
    }

private:
    FT_Face FaceAt(std::size_t index) {
        // A reference into the list, so FT_New_Face fills the slot itself. The null test needs no
        // lock because a set serves one thread at a time; the lock is for the library that all
        // sets share.
        FT_Face& face = _faces.at(index);
        if (face == nullptr) {
            const std::scoped_lock lock(_opening);
            if (FT_New_Face(_library, _files[index].path, 0, &face) != 0) {
                // Left null, so a later call tries again and the destructor has nothing to close.
                face = nullptr;
                throw CannotOpen(_files[index]);
            }
        }
        return face;
    }

    // The loaded glyph's body, or with a radius the band along its edges.
    GlyphBitmap RenderLoaded(FT_Face face, float strokeRadius) {
        FT_Glyph glyph = nullptr;
        if (FT_Get_Glyph(face->glyph, &glyph) != 0) {
            return {};
        }
        FT_Stroker stroker = nullptr;
        if (strokeRadius > 0 && FT_Stroker_New(_library, &stroker) == 0) {
            // The radius is in 64ths of a pixel: 1.5 pixels become 96. Round joins make no use of
            // the miter limit, hence the 0.
            FT_Stroker_Set(stroker, static_cast<FT_Fixed>(strokeRadius * kFixedPointOne), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // The final 1 frees the unstroked glyph and puts the stroked one in its place.
            FT_Glyph_Stroke(&glyph, stroker, 1);
            FT_Stroker_Done(stroker);
        }
        GlyphBitmap bitmap;
        // On success `glyph` has been replaced by a bitmap glyph, which is what makes the cast
        // valid. On failure it is still the outline and the result stays empty; FT_Done_Glyph
        // frees either.
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
            bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
        }
        FT_Done_Glyph(glyph);
        return bitmap;
    }

    static constexpr FT_UInt kProbePixels = 32;

    FT_Library _library;
    std::mutex& _opening;
    const std::vector<FontFile>& _files;
    std::vector<FT_Face> _faces;
};

Fonts& Fonts::Instance() {
    return base::Global<Fonts>();
}

Fonts::Fonts() : Fonts(DefaultFiles()) {}

// _files is declared before the other members, so its size is known when they are built. The
// Outlines refer to this list, so it must not change afterwards.
Fonts::Fonts(std::vector<FontFile> files) : _files(std::move(files)), _faces(_files.size()), _drawable(_files.size()) {
    if (FT_Init_FreeType(&_library) != 0) {
        throw std::runtime_error("Cannot start the font rasteriser");
    }
    _probe = std::make_unique<Outlines>(_library, _openingMutex, _files);
}

Fonts::~Fonts() {
    _faces.clear();
    // Outlines close their FreeType faces, which has to happen before the library goes. The
    // members' own destructors would run after this body, too late for that. No Rasterize may
    // still be running.
    _idleOutlines.clear();
    _probe.reset();
    FT_Done_FreeType(_library);
}

std::vector<ShapedGlyph> Fonts::Shape(std::string_view text) {
    constexpr std::size_t kMostKept = 8192;  // texts; a long run of changing figures starts the list afresh
    // Kept by the exact text. The caller gets a copy, so clearing the list later does not affect
    // it.
    if (const auto kept = _shaped.find(text); kept != _shaped.end()) return kept->second;
    if (_shaped.size() >= kMostKept) _shaped.clear();
    std::vector<ShapedGlyph> glyphs;
    const auto boundaries = CharacterBoundaries(text);
    std::size_t runBegin = 0;
    std::size_t runFace = 0;
    for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
        const std::size_t face = ChooseFace(text.substr(boundaries[i], boundaries[i + 1] - boundaries[i]));
        // A run ends where the font changes. With boundaries 0, 1, 2, 5 and faces 0, 0, 3, bytes 0
        // to 2 are shaped here with face 0, and the rest after the loop with face 3. If the first
        // character needs another face, the run shaped here is empty and adds nothing.
        if (face != runFace) {
            FaceAt(runFace).Shape(text, runBegin, boundaries[i], glyphs);
            runBegin = boundaries[i];
            runFace = face;
        }
    }
    FaceAt(runFace).Shape(text, runBegin, text.size(), glyphs);
    // What no font can draw shows as the missing box, so the label reports it rather than staying blank.
    for (ShapedGlyph& glyph : glyphs) {
        if (glyph.id.index != 0 && !CanDraw(glyph.id.face, glyph.id.index)) {
            glyph.id.index = 0;
        }
    }
    return _shaped.emplace(text, std::move(glyphs)).first->second;
}

GlyphBitmap Fonts::Rasterize(GlyphId glyph, int pixelsPerEm, float outlinePixels) {
    std::unique_ptr<Outlines> outlines;
    {
        // Held just long enough to take a set; the rasterising itself runs outside it, so threads
        // do not wait for each other's glyphs. When none is idle a new set is made, so there are
        // as many as were ever in use at once.
        const std::scoped_lock lock(_idleMutex);
        if (!_idleOutlines.empty()) {
            outlines = std::move(_idleOutlines.back());
            _idleOutlines.pop_back();
        }
    }
    if (!outlines) {
        outlines = std::make_unique<Outlines>(_library, _openingMutex, _files);
    }
    // Runs on failure too, so the set goes back with the faces it has opened instead of being
    // closed and built again.
    const auto giveBack = [&] {
        const std::scoped_lock lock(_idleMutex);
        _idleOutlines.push_back(std::move(outlines));
    };
    try {
        GlyphBitmap bitmap = outlines->Rasterize(glyph, pixelsPerEm, outlinePixels);
        giveBack();
        return bitmap;
    } catch (...) {
        giveBack();
        throw;
    }
}

std::vector<char32_t> Fonts::MissingGlyphs(std::string_view text) {
    std::vector<char32_t> missing;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t begin = offset;
        const char32_t codePoint = NextCodePoint(text, offset);
        const std::string_view bytes = text.substr(begin, offset - begin);
        // ChooseFace answers 0 both for the first font and for no font at all, so coverage is
        // tested once more.
        if (!Covers(ChooseFace(bytes), bytes) && std::ranges::count(missing, codePoint) == 0) {
            missing.push_back(codePoint);
        }
    }
    return missing;
}

float Fonts::LineHeight(GlyphId glyph) const {
    return _files.at(glyph.face).lineHeight;
}

Fonts::Face& Fonts::FaceAt(std::size_t index) {
    auto& face = _faces.at(index);
    if (!face) {
        // If the font cannot be opened the slot stays null, and the next use tries again.
        face = std::make_unique<Face>(index, _files.at(index));
    }
    return *face;
}

// One font must manage all the code points of a character, so a letter and its combining mark are
// not split between two. An empty text counts as covered.
bool Fonts::Covers(std::size_t face, std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t codePoint = NextCodePoint(text, offset);
        const hb_codepoint_t glyph = FaceAt(face).NominalGlyph(codePoint);
        if (glyph == 0 ? !NeedsNoGlyph(codePoint) : !CanDraw(face, glyph)) {
            return false;
        }
    }
    return true;
}

bool Fonts::CanDraw(std::size_t face, std::uint32_t glyph) {
    std::vector<std::int8_t>& known = _drawable.at(face);
    if (glyph >= known.size()) {
        // Grown up to the glyph asked for: glyph 500 makes the list 501 long, with the new places
        // unknown. An outline is then probed once and its answer kept.
        known.resize(glyph + 1, 0);
    }
    if (known[glyph] == 0) {
        known[glyph] = _probe->CanLoad(face, glyph) ? 1 : -1;
    }
    return known[glyph] > 0;
}

std::size_t Fonts::ChooseFace(std::string_view character) {
    std::size_t offset = 0;
    const std::size_t chineseFace = _files.size() - 1;
    // Asked before the usual order, as an earlier font may have this character too. If the last
    // font lacks it, the search below still goes through them all.
    if (IsChinese(NextCodePoint(character, offset)) && Covers(chineseFace, character)) {
        return chineseFace;
    }
    for (std::size_t index = 0; index < _faces.size(); ++index) {
        if (Covers(index, character)) {
            return index;
        }
    }
    // No font covers it, so the first one shapes it, and what it lacks comes out as glyph 0, the
    // missing box.
    return 0;
}

}  // namespace engine
