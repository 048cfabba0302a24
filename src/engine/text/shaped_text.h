// A text turned into glyphs once, ready to be measured, broken into lines and fitted into any box.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/alignment.h"
#include "engine/text/fonts.h"
#include "engine/text/markup.h"
#include "engine/types.h"

namespace engine {

struct TextStyle {
    float size = 40;
    float minSize = 14;
    // Down to `minSize`, until the text fits its box with no word split. Below it, or without shrinking, a text is set
    // smaller only where a word would be cut between its letters: no word ever is.
    bool shrink = true;
    bool wrap = true;
    Alignment align = Alignment::Center;
    float lineSpacing = 1;    // a factor
    float letterSpacing = 0;  // ems

    bool operator==(const TextStyle&) const = default;
};

struct Glyph {
    ShapedGlyph shape;
    std::optional<base::Color> color;  // from a tag
    char32_t codePoint = 0;
    int character = 0;   // counted as a reader would
    bool rides = false;  // a mark on the glyph before it
    bool mayStartLine = false;
};

struct PlacedGlyph {
    Glyph glyph;
    Vec2 pen;  // on the baseline, from the box's bottom left corner
    float advance = 0;
};

struct TextLayout {
    float size = 0;  // the font size after fitting
    Vec2 extent{0, 0};
    Vec2 endPen{};  // where one more character would go
    int lineCount = 0;
    bool overflows = false;
    std::vector<PlacedGlyph> glyphs;
};

class ShapedText {
public:
    ShapedText() = default;
    explicit ShapedText(ParsedText parsed);

    const std::string& Text() const { return _text; }
    bool LacksGlyphs() const;

    // A width or a side of the box that is 0 sets no limit.
    Vec2 Measure(const TextStyle& style, float maxWidth = 0) const;
    TextLayout Place(const TextStyle& style, Vec2 box) const;

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;          // ems
        bool splitsWord = false;  // cut inside a word, or a number parted from its words
        bool cutsWord = false;    // between two letters
    };

    static float Advance(const Glyph& glyph, const TextStyle& style);
    Line NextLine(std::size_t begin, const TextStyle& style, float maxEms) const;
    std::vector<Line> BreakLines(const TextStyle& style, float size, float maxWidth) const;
    void KeepCompany(std::vector<Line>& lines, const TextStyle& style, float maxEms) const;
    Vec2 Extent(const std::vector<Line>& lines, const TextStyle& style, float size) const;
    bool Fits(const TextStyle& style, float size, Vec2 box) const;
    float FitSize(const TextStyle& style, Vec2 box) const;
    bool KeepsWordsWhole(const TextStyle& style, float size, float maxWidth) const;
    float WholeWordsSize(const TextStyle& style, float size, float maxWidth) const;

    std::string _text;
    std::vector<Glyph> _glyphs;
    float _lineHeight = 0;  // ems
};

}  // namespace engine
