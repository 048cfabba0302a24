#include "engine/text/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <stdexcept>
#include <string>

#include "base/global.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

struct FontFile {
    const char* path;
    const char* package;
    float extraWeight;  // ems added to every stem, to match the main typeface
    float lineHeight;
};

// In order of preference.
constexpr std::array kFontFiles = {
    FontFile{"/usr/share/fonts/opentype/mplus/Mplus2-ExtraBold.otf", "fonts-mplus", 0, 1.22f},
    FontFile{"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", "fonts-noto-core", 0.015f, 1.22f},
    FontFile{"/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf", "fonts-noto-core", 0.01f, 1.4f},
    FontFile{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei", 0.032f, 1.25f},
};
constexpr std::size_t kChineseFace = 3;
constexpr float kFixedPointOne = 64;  // the rasteriser counts in 64ths of a pixel

// The main typeface has only some Chinese characters, and in their Japanese forms; a line must not mix two fonts.
bool IsChinese(char32_t codePoint) {
    return (codePoint >= 0x2E80 && codePoint <= 0x9FFF) || (codePoint >= 0xFF00 && codePoint <= 0xFF60);
}

bool NeedsNoGlyph(char32_t codePoint) {
    const auto character = static_cast<UChar32>(codePoint);
    return u_iscntrl(character) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& rendered) {
    const FT_Bitmap& source = rendered.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), rendered.left, rendered.top, {}};
    for (int row = 0; row < bitmap.height; ++row) {
        const unsigned char* first = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), first, first + bitmap.width);
    }
    return bitmap;
}

// Adds `inner`'s ink to `outer`, which encloses it.
void Overlay(GlyphBitmap& outer, const GlyphBitmap& inner) {
    for (int y = 0; y < inner.height; ++y) {
        for (int x = 0; x < inner.width; ++x) {
            const int column = x + inner.left - outer.left;
            const int row = y + outer.top - inner.top;
            if (column < 0 || column >= outer.width || row < 0 || row >= outer.height) {
                continue;
            }
            auto& target = outer.coverage[static_cast<std::size_t>(row * outer.width + column)];
            const int ink = inner.coverage[static_cast<std::size_t>(y * inner.width + x)];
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
    explicit Face(std::size_t index) : _index(index) {
        const FontFile& file = kFontFiles.at(index);
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.path);
        if (blob == nullptr || hb_face_count(blob) == 0) {
            hb_blob_destroy(blob);
            throw CannotOpen(file);
        }
        hb_face_t* face = hb_face_create(blob, 0);
        _shaper = hb_font_create(face);
        _unit = 1.0f / static_cast<float>(hb_face_get_upem(face));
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

    bool Covers(std::string_view text) const {
        for (std::size_t offset = 0; offset < text.size();) {
            const char32_t codePoint = NextCodePoint(text, offset);
            hb_codepoint_t glyph = 0;
            if (!hb_font_get_nominal_glyph(_shaper, codePoint, &glyph) && !NeedsNoGlyph(codePoint)) {
                return false;
            }
        }
        return true;
    }

    void Shape(std::string_view text, std::size_t begin, std::size_t end, std::vector<ShapedGlyph>& glyphs) {
        hb_buffer_clear_contents(_buffer);
        hb_buffer_add_utf8(_buffer, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                           static_cast<int>(end - begin));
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

    ShapedGlyph Describe(const hb_glyph_info_t& info, const hb_glyph_position_t& position) const {
        hb_glyph_extents_t ink{};
        hb_font_get_glyph_extents(_shaper, info.codepoint, &ink);
        const float widening = position.x_advance > 0 ? kFontFiles[_index].extraWeight : 0;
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
    hb_font_t* _shaper = nullptr;
    hb_buffer_t* _buffer = nullptr;
    float _unit = 0;  // ems per font unit
};

// The rasteriser's faces, opened as they are needed. A face may be used by one thread at a time, so each thread that
// rasterises takes a set of its own; opening and closing one must not overlap with another's.
class Fonts::Outlines {
public:
    Outlines(FT_Library library, std::mutex& opening) : _library(library), _opening(opening) {}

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

    GlyphBitmap Rasterize(GlyphId glyph, int pixelsPerEm, float outlinePixels) {
        FT_Face face = FaceAt(glyph.face);
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm));
        if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
            return {};
        }
        const float extraPixels = kFontFiles.at(glyph.face).extraWeight * static_cast<float>(pixelsPerEm);
        const auto weight = static_cast<FT_Pos>(extraPixels * kFixedPointOne);
        FT_Outline_Embolden(&face->glyph->outline, weight);
        FT_Outline_Translate(&face->glyph->outline, -weight / 2, -weight / 2);

        GlyphBitmap body = RenderLoaded(face, 0);
        if (outlinePixels <= 0) {
            return body;
        }
        GlyphBitmap rim = RenderLoaded(face, outlinePixels);
        Overlay(rim, body);
        return rim;
    }

private:
    FT_Face FaceAt(std::size_t index) {
        FT_Face& face = _faces.at(index);
        if (face == nullptr) {
            const std::scoped_lock lock(_opening);
            if (FT_New_Face(_library, kFontFiles[index].path, 0, &face) != 0) {
                face = nullptr;
                throw CannotOpen(kFontFiles[index]);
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
            FT_Stroker_Set(stroker, static_cast<FT_Fixed>(strokeRadius * kFixedPointOne), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_Stroke(&glyph, stroker, 1);
            FT_Stroker_Done(stroker);
        }
        GlyphBitmap bitmap;
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
            bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
        }
        FT_Done_Glyph(glyph);
        return bitmap;
    }

    FT_Library _library;
    std::mutex& _opening;
    std::array<FT_Face, kFontFiles.size()> _faces{};
};

Fonts& Fonts::Instance() {
    return base::Global<Fonts>();
}

Fonts::Fonts() : _faces(kFontFiles.size()) {
    if (FT_Init_FreeType(&_library) != 0) {
        throw std::runtime_error("Cannot start the font rasteriser");
    }
}

Fonts::~Fonts() {
    _faces.clear();
    _idleOutlines.clear();
    FT_Done_FreeType(_library);
}

std::vector<ShapedGlyph> Fonts::Shape(std::string_view text) {
    std::vector<ShapedGlyph> glyphs;
    const auto boundaries = CharacterBoundaries(text);
    std::size_t runBegin = 0;
    std::size_t runFace = 0;
    for (std::size_t i = 0; i + 1 < boundaries.size(); ++i) {
        const std::size_t face = ChooseFace(text.substr(boundaries[i], boundaries[i + 1] - boundaries[i]));
        if (face != runFace) {
            FaceAt(runFace).Shape(text, runBegin, boundaries[i], glyphs);
            runBegin = boundaries[i];
            runFace = face;
        }
    }
    FaceAt(runFace).Shape(text, runBegin, text.size(), glyphs);
    return glyphs;
}

GlyphBitmap Fonts::Rasterize(GlyphId glyph, int pixelsPerEm, float outlinePixels) {
    std::unique_ptr<Outlines> outlines;
    {
        const std::scoped_lock lock(_idleMutex);
        if (!_idleOutlines.empty()) {
            outlines = std::move(_idleOutlines.back());
            _idleOutlines.pop_back();
        }
    }
    if (!outlines) {
        outlines = std::make_unique<Outlines>(_library, _openingMutex);
    }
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
        if (!FaceAt(ChooseFace(bytes)).Covers(bytes) && std::ranges::count(missing, codePoint) == 0) {
            missing.push_back(codePoint);
        }
    }
    return missing;
}

float Fonts::LineHeight(GlyphId glyph) {
    return kFontFiles.at(glyph.face).lineHeight;
}

Fonts::Face& Fonts::FaceAt(std::size_t index) {
    auto& face = _faces.at(index);
    if (!face) {
        face = std::make_unique<Face>(index);
    }
    return *face;
}

std::size_t Fonts::ChooseFace(std::string_view character) {
    std::size_t offset = 0;
    if (IsChinese(NextCodePoint(character, offset)) && FaceAt(kChineseFace).Covers(character)) {
        return kChineseFace;
    }
    for (std::size_t index = 0; index < _faces.size(); ++index) {
        if (FaceAt(index).Covers(character)) {
            return index;
        }
    }
    return 0;
}

}  // namespace engine
