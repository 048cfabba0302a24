// A text in its node's rectangle: wrapped, and shrunk if it must be, so that it fits in any language. A side of the
// rectangle that is 0 sets no limit. In the world, 100 of its units make a world unit.
//
//     _title->SetKey("NOTICE");             // follows the language
//     _price->SetText("<color=red>50");     // the game's own words, with colour tags
//     _nickname->SetPlainText(user.name);   // a player's or the back end's: shown as it is written
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/padding.h"
#include "engine/text/shaped_text.h"

namespace engine {

// One inked glyph in the label's own space: bottom left, bottom right, top right, top left.
struct GlyphQuad {
    std::array<Vec2, 4> corners;
    std::array<Color, 4> colors;  // the label's alpha is applied on top
    int character = 0;            // marks share that of the letter they ride on
};

class Label : public Drawable, public TextStyle {
public:
    FIELDS_WITH_BASE(Drawable, _text, _key, _plain, size, minSize, shrink, wrap, align, lineSpacing, letterSpacing,
                     padding, outline, outlineColor, gradient, upperCase, underlay, underlayOffset, underlaySoftness,
                     underlayDilate);

    Padding padding;
    std::optional<float> outline;  // its width at full size; by default light text has one and dark text none
    Color outlineColor = Color::Rgb(0x2b1d2e);
    std::optional<Color> gradient;  // the colour at the foot of the letters
    // A shadow under the outline, in ems: moved (y up), grown beyond the outline, and softened at its edge.
    std::optional<Color> underlay;
    Vec2 underlayOffset{};
    float underlaySoftness = 0;
    float underlayDilate = 0;
    bool upperCase = false;
    int visibleCharacters = -1;  // for typing a text out without its lines moving; -1 shows all

    // ---- The text ----
    void SetText(std::string_view markup);
    void SetPlainText(std::string_view text);
    void SetNumber(std::int64_t number);
    // The arguments take the places of {0}, {1} ... and are never read as tags.
    void SetKey(std::string_view key, std::vector<std::string> arguments = {});
    const std::string& Key() const { return _key; }
    const std::string& Text();       // as it was given or translated, with its tags
    const std::string& ShownText();  // as it reads
    int CharacterCount();

    // ---- Measuring ----
    // At full size and with the padding, wrapped to `maxWidth` unless that is 0.
    Vec2 PreferredSize(float maxWidth = 0);
    const TextLayout& Layout();
    Rect TextBounds();  // in the node's space
    // For editing. Offsets are bytes of the shown text.
    Rect CaretRect(std::size_t offset);
    std::size_t OffsetNearest(Vec2 localPoint);

    // ---- Effects. What is changed in the quads is drawn until the label next rebuilds them. ----
    std::vector<GlyphQuad>& Quads();
    void RebuildQuads();
    Event<> onQuadsRebuilt;

    void Draw(DrawList& list) override;

private:
    struct Shaping {
        int languageRevision = 0;
        bool upperCase = false;
        bool operator==(const Shaping&) const = default;
    };
    struct Placing {
        TextStyle style;
        Rect box;
        float unit = 1;  // what one of the label's units measures at its node
        bool operator==(const Placing&) const = default;
    };
    struct Colors {
        Color top;
        Color foot;
        bool operator==(const Colors&) const = default;
    };
    struct Measurement {
        TextStyle style;
        float maxWidth = 0;
        Vec2 size{};
    };

    void Assign(std::string_view text, bool plain);
    const ShapedText& Shaped();
    Placing CurrentPlacing() const;
    Colors CurrentColors() const;
    float OutlineEms() const;
    // The widths, in ems, of the underlay's layers, from the widest; none without an underlay.
    std::vector<float> UnderlayEms(float outlineEms) const;
    // Into _underlayPixels, _outlinePixels and _bodyPixels; false when any is missing.
    bool GatherGlyphs(int pixelsPerEm, float outlineEms, bool ask);
    // An outlined layer is drawn in `tint`, moved by `shift` ems.
    void DrawGlyphs(DrawList& list, const std::vector<const GlyphAtlas::Entry*>& entries, float outlineEms,
                    std::optional<Color> tint = std::nullopt, Vec2 shift = {});

    std::string _text;
    std::string _key;
    std::vector<std::string> _arguments;
    bool _plain = false;

    // Each stage is kept with what it was made from, and is made again when that changes.
    std::optional<Shaping> _shapedFor;
    ShapedText _shaped;
    std::optional<Measurement> _measured;
    std::optional<Placing> _placedFor;
    TextLayout _layout;
    std::optional<Colors> _quadsFor;
    std::vector<GlyphQuad> _quads;
    int _shownPixelsPerEm = 0;  // the size that it last showed at
    // For each inked glyph: the frame's scratch.
    std::vector<std::vector<const GlyphAtlas::Entry*>> _underlayPixels;
    std::vector<const GlyphAtlas::Entry*> _outlinePixels;
    std::vector<const GlyphAtlas::Entry*> _bodyPixels;
};

}  // namespace engine
