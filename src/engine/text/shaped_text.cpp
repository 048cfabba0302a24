#include "engine/text/shaped_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/text/unicode.h"

namespace engine {
namespace {

// A line's box, in ems. The baseline sits so that capitals and digits are in the middle of it.
constexpr float kLineBox = 1.15f;
constexpr float kBaselineFromTop = 0.94f;
// Lets a text fit the very box that was measured for it, despite rounding.
constexpr float kTolerance = 0.05f;
constexpr int kFitSteps = 7;
constexpr float kSmallestSize = 1;  // below it, a word too long for its box is cut after all
// Thai writes a phrase without spaces and puts one between phrases. A line breaks at the last space rather than
// inside the phrase after it, unless that leaves the line less than this full.
constexpr float kFullEnoughAtASpace = 0.5f;
// A paragraph's last line shorter than this, broken off inside a phrase, takes one more word from the line above.
constexpr float kLonelyLine = 0.25f;
constexpr float kNudge = 0.01f;  // ems
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

float Limit(float length) {
    return length > 0 ? length + kTolerance : kUnbounded;
}

bool IsLineFeed(char32_t codePoint) {
    return codePoint == U'\n' || codePoint == 0x2028 || codePoint == 0x2029;
}

bool IsControl(char32_t codePoint) {
    return codePoint < U' ' || codePoint == 0x7F || IsLineFeed(codePoint);
}

bool IsBlank(char32_t codePoint) {
    return codePoint == U' ' || codePoint == 0x3000 || IsControl(codePoint);
}

// Chinese and Japanese break between any two of these, so a space beside one ("相鄰 4 塔") is no phrase's end.
bool BreaksAnywhere(char32_t codePoint) {
    return (codePoint >= 0x2E80 && codePoint <= 0x9FFF) || (codePoint >= 0xF900 && codePoint <= 0xFAFF) ||
           (codePoint >= 0xFF00 && codePoint <= 0xFFEF) || (codePoint >= 0x20000 && codePoint <= 0x3FFFF);
}

// Thai's repetition mark follows a space ("เร็ว ๆ") but belongs to the word before it.
bool NeverStartsALine(char32_t codePoint) {
    return codePoint == 0x0E46;
}

}  // namespace

ShapedText::ShapedText(ParsedText parsed) : _text(std::move(parsed.text)) {
    const auto breaks = LineBreakOpportunities(_text);
    const auto boundaries = CharacterBoundaries(_text);
    auto nextColor = parsed.colors.begin();
    std::optional<base::Color> color;
    for (const ShapedGlyph& shape : Fonts::Instance().Shape(_text)) {
        for (; nextColor != parsed.colors.end() && nextColor->offset <= shape.source; ++nextColor) {
            color = nextColor->color;
        }
        std::size_t offset = shape.source;
        Glyph glyph{.shape = shape, .color = color, .codePoint = NextCodePoint(_text, offset)};
        glyph.character = static_cast<int>(std::ranges::upper_bound(boundaries, shape.source) - boundaries.begin()) - 1;
        glyph.rides = !_glyphs.empty() && _glyphs.back().character == glyph.character;
        glyph.mayStartLine =
            !glyph.rides && !NeverStartsALine(glyph.codePoint) && std::ranges::binary_search(breaks, shape.source);
        if (IsControl(glyph.codePoint)) {
            glyph.shape = ShapedGlyph{.source = shape.source};
        }
        _lineHeight = std::max(_lineHeight, Fonts::Instance().LineHeight(shape.id));
        _glyphs.push_back(glyph);
    }
}

bool ShapedText::LacksGlyphs() const {
    return std::ranges::any_of(
        _glyphs, [](const Glyph& glyph) { return glyph.shape.id.index == 0 && !IsControl(glyph.codePoint); });
}

// A word too long for the width is measured as the text will be placed: smaller, rather than split.
Vec2 ShapedText::Measure(const TextStyle& style, float maxWidth) const {
    const float size = FitSize(style, {maxWidth, 0});
    return Extent(BreakLines(style, size, maxWidth), style, size);
}

TextLayout ShapedText::Place(const TextStyle& style, Vec2 box) const {
    TextLayout layout;
    layout.size = FitSize(style, box);
    const auto lines = BreakLines(style, layout.size, box.x);
    layout.extent = Extent(lines, style, layout.size);
    layout.lineCount = static_cast<int>(lines.size());
    layout.overflows = layout.extent.x > Limit(box.x) || layout.extent.y > Limit(box.y);

    const Vec2 align = AlignmentFactors(style.align);
    const float top = (box.y - layout.extent.y) * align.y + layout.extent.y;
    float baseline = top - kBaselineFromTop * layout.size;
    for (const Line& line : lines) {
        float pen = (box.x - line.width * layout.size) * align.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const float advance = Advance(_glyphs[i], style) * layout.size;
            layout.glyphs.push_back({_glyphs[i], {pen, baseline}, advance});
            pen += advance;
        }
        layout.endPen = {pen, baseline};
        baseline -= _lineHeight * style.lineSpacing * layout.size;
    }
    if (lines.empty()) baseline += kLineBox * layout.size * (1 - align.y);
    if (lines.empty() || IsLineFeed(_glyphs.back().codePoint)) layout.endPen = {box.x * align.x, baseline};
    return layout;
}

float ShapedText::Advance(const Glyph& glyph, const TextStyle& style) {
    return glyph.shape.advance > 0 ? glyph.shape.advance + style.letterSpacing : 0;
}

ShapedText::Line ShapedText::NextLine(std::size_t begin, const TextStyle& style, float maxEms) const {
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    std::optional<Line> atLastSpace;
    std::optional<Line> atFirstNeed;
    std::optional<Line> atFirstNumber;  // the first need that parts a number from the word before it
    float pen = 0;
    for (; line.end < _glyphs.size(); ++line.end) {
        const Glyph& glyph = _glyphs[line.end];
        if (IsLineFeed(glyph.codePoint)) {
            ++line.end;
            break;
        }
        if (line.end > begin && !glyph.rides && IsBlank(_glyphs[line.end - 1].codePoint) &&
            PartsANumberFromItsWords(_text, glyph.shape.source)) {
            if (!atFirstNeed) atFirstNeed = line;
            if (!atFirstNumber && !PartsANumberFromTheWordAfterIt(_text, glyph.shape.source)) atFirstNumber = line;
        }
        if (glyph.mayStartLine && line.end > begin) {
            atLastBreak = line;
            if (IsBlank(_glyphs[line.end - 1].codePoint) && !BreaksAnywhere(glyph.codePoint) &&
                (line.end - 1 == begin || !BreaksAnywhere(_glyphs[line.end - 2].codePoint))) {
                atLastSpace = line;
            }
        }
        pen += Advance(glyph, style);
        if (IsBlank(glyph.codePoint)) {
            continue;  // Spaces at the end of a line hang outside it.
        }
        if (pen > maxEms && line.end > begin && !glyph.rides) {
            if (atLastSpace && atLastSpace->width >= kFullEnoughAtASpace * maxEms) return *atLastSpace;
            if (atLastBreak) return *atLastBreak;
            // A word with its number that no line can hold parts from the number rather than inside the word: at
            // the first place where a number leaves the word before it, so that it goes on with the word after it
            // ("nang" over "3 segundo.", and "3 นาน" over "5 วิ" on a line that begins with a number), and only
            // where there is none, from the word after it ("18" over "s."). It counts as a split, so that a text
            // that may shrink is set smaller first.
            if (!atFirstNeed) {
                line.splitsWord = line.cutsWord = true;
                return line;
            }
            Line partedFromItsNumber = atFirstNumber ? *atFirstNumber : *atFirstNeed;
            partedFromItsNumber.splitsWord = true;
            return partedFromItsNumber;
        }
        line.width = pen;
    }
    return line;
}

std::vector<ShapedText::Line> ShapedText::BreakLines(const TextStyle& style, float size, float maxWidth) const {
    const float maxEms = style.wrap ? Limit(maxWidth) / size : kUnbounded;
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < _glyphs.size(); begin = lines.back().end) {
        lines.push_back(NextLine(begin, style, maxEms));
    }
    KeepCompany(lines, style, maxEms);
    return lines;
}

// The last line of a paragraph, when the dictionary broke it off short inside a phrase, takes one more word from the
// line above it, as long as the two stay two.
void ShapedText::KeepCompany(std::vector<Line>& lines, const TextStyle& style, float maxEms) const {
    if (!std::isfinite(maxEms)) return;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        Line& before = lines[i - 1];
        Line& last = lines[i];
        const bool endsParagraph = i + 1 == lines.size() || IsLineFeed(_glyphs[last.end - 1].codePoint);
        if (!endsParagraph || IsBlank(_glyphs[last.begin - 1].codePoint) || last.width >= kLonelyLine * maxEms) {
            continue;
        }
        const Line shorter = NextLine(before.begin, style, before.width - kNudge);
        if (shorter.splitsWord || shorter.end <= before.begin || shorter.end >= before.end) continue;
        const Line rest = NextLine(shorter.end, style, maxEms);
        if (rest.end != last.end || rest.splitsWord) continue;
        before = shorter;
        last = rest;
    }
}

Vec2 ShapedText::Extent(const std::vector<Line>& lines, const TextStyle& style, float size) const {
    if (lines.empty()) {
        return {0, 0};
    }
    const float width = std::ranges::max(lines, {}, &Line::width).width;
    const float height = kLineBox + static_cast<float>(lines.size() - 1) * _lineHeight * style.lineSpacing;
    return Vec2(width, height) * size;
}

bool ShapedText::Fits(const TextStyle& style, float size, Vec2 box) const {
    const auto lines = BreakLines(style, size, box.x);
    const Vec2 extent = Extent(lines, style, size);
    return extent.x <= Limit(box.x) && extent.y <= Limit(box.y) && std::ranges::none_of(lines, &Line::splitsWord);
}

// No word is ever cut between two of its letters: a text too large for its box at its least size keeps that size
// unless a word would be cut, and then takes the largest size at which every word is whole. A text that does not
// shrink keeps its size on the same terms.
float ShapedText::FitSize(const TextStyle& style, Vec2 box) const {
    if (!style.shrink) return WholeWordsSize(style, style.size, box.x);
    if (Fits(style, style.size, box)) {
        return style.size;
    }
    float fitting = std::min(style.minSize, style.size);
    if (!Fits(style, fitting, box)) return WholeWordsSize(style, fitting, box.x);
    float tooLarge = style.size;
    for (int step = 0; step < kFitSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (Fits(style, middle, box) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

bool ShapedText::KeepsWordsWhole(const TextStyle& style, float size, float maxWidth) const {
    return std::ranges::none_of(BreakLines(style, size, maxWidth), &Line::cutsWord);
}

float ShapedText::WholeWordsSize(const TextStyle& style, float size, float maxWidth) const {
    if (KeepsWordsWhole(style, size, maxWidth)) return size;
    float whole = size;
    float tooLarge = size;
    do {
        tooLarge = whole;
        whole /= 2;
    } while (whole > kSmallestSize && !KeepsWordsWhole(style, whole, maxWidth));
    for (int step = 0; step < kFitSteps; ++step) {
        const float middle = (whole + tooLarge) / 2;
        (KeepsWordsWhole(style, middle, maxWidth) ? whole : tooLarge) = middle;
    }
    return whole;
}

}  // namespace engine
