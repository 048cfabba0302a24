/*
 * Turns a label's text into coloured glyph quads and draws them with pixels from the glyph atlas.
 * The work runs in stages: Shaped translates, parses and shapes, Layout places the glyphs in the
 * padded box, and Quads gives them corners and colours for Draw. Each stage remembers what it was
 * made from, and remaking one drops the record of the next, so a stage must call the one before it
 * ahead of trusting its own record. RebuildQuads, GatherGlyphs and DrawGlyphs walk the same placed
 * glyphs with the same ink test, which pairs quads and atlas entries by position alone.
 */
#include "engine/text/label.h"

#include "base/log.h"
#include "engine/render/draw_list.h"
#include "engine/scene/register.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/translator.h"
#include "engine/text/unicode.h"

namespace engine {
namespace {

constexpr float kLightFrom = 0.75f;  // a colour's strongest channel
// In ems.
constexpr float kUsualOutline = 0.11f;
constexpr float kOutlineDrop = 0.3f;  // of its width: it doubles as a shadow
constexpr float kCapitalHeight = 0.73f;
constexpr float kCaretBelow = 0.2f;
constexpr float kCaretAbove = 0.92f;
constexpr int kSoftUnderlayLayers = 3;  // a soft edge is drawn as fainter, wider layers

Rect InkOf(const ShapedGlyph& shape) {
    return {{shape.left, shape.bottom}, {shape.right, shape.top}};
}

// A glyph without area, such as a space, gets neither a quad nor an atlas entry. The test also
// keeps DrawGlyphs from dividing by an ink size of 0.
bool IsInked(const PlacedGlyph& placed) {
    const Vec2 extent = InkOf(placed.glyph.shape).Size();
    return extent.x > 0 && extent.y > 0;
}

// One pass over the pattern, so braces inside an argument are not filled in again. "{0} of {1}"
// with "3" and "5" gives "3 of 5"; with "3" alone it gives "3 of {1}". A character below '0' wraps
// to a huge index and fails the range test.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool isSlot = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        const auto index = isSlot ? static_cast<std::size_t>(pattern[i + 1] - '0') : arguments.size();
        if (index < arguments.size()) {
            text += EscapeMarkup(arguments[index]);
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// Piece by piece, because capitals may take more bytes than the letters that they replace.
ParsedText InCapitals(const ParsedText& parsed) {
    ParsedText capitals;
    std::size_t done = 0;
    for (const ColorChange& change : parsed.colors) {
        // The offsets must ascend, or this unsigned length would wrap. If the three bytes before a
        // change grow to four in capitals, its offset moves from 3 to 4.
        capitals.text += ToUpper(parsed.text.substr(done, change.offset - done));
        capitals.colors.push_back({capitals.text.size(), change.color});
        done = change.offset;
    }
    capitals.text += ToUpper(parsed.text.substr(done));
    return capitals;
}

// `share` runs from (0, 0) to (1, 1) over the quad, and may lie outside it.
Vec2 PointOf(const GlyphQuad& quad, Vec2 share) {
    return base::LerpUnclamped(base::LerpUnclamped(quad.corners[0], quad.corners[1], share.x),
                               base::LerpUnclamped(quad.corners[3], quad.corners[2], share.x), share.y);
}

}  // namespace

REGISTER_COMPONENT(Label);

void Label::SetText(std::string_view markup) {
    Assign(markup, false);
}

void Label::SetPlainText(std::string_view text) {
    Assign(text, true);
}

void Label::SetNumber(std::int64_t number) {
    SetText(std::to_string(number));
}

void Label::SetKey(std::string_view key, std::vector<std::string> arguments) {
    // An empty key is never taken as unchanged: it goes on to clear the text.
    if (!key.empty() && key == _key && arguments == _arguments) return;
    _key = key;
    _arguments = std::move(arguments);
    _text.clear();
    _plain = false;
    _shapedFor.reset();
}

void Label::Assign(std::string_view text, bool plain) {
    // A label that has a key is reassigned even when the text is the same, because it must stop
    // following the language.
    if (_key.empty() && _text == text && _plain == plain) return;
    _text = std::string(text);
    _key.clear();
    _plain = plain;
    _shapedFor.reset();
}

const std::string& Label::Text() {
    // SetKey only clears the text; the translation is filled in when the label is next shaped.
    if (!_key.empty()) Shaped();
    return _text;
}

const std::string& Label::ShownText() {
    return Shaped().Text();
}

int Label::CharacterCount() {
    return CountCharacters(ShownText());
}

const ShapedText& Label::Shaped() {
    // Text without a key has the fixed revision 0, so a change of language does not shape it
    // again.
    const Shaping shaping{_key.empty() ? 0 : LanguageRevision(), upperCase};
    if (_shapedFor == shaping) return _shaped;
    if (!_key.empty()) _text = FillIn(Translate(_key), _arguments);

    const ParsedText parsed = _plain ? ParsedText{_text, {}} : ParseMarkup(_text);
    _shaped = ShapedText(upperCase ? InCapitals(parsed) : parsed);
    _shapedFor = shaping;
    // Measurements and places both rest on the old glyphs. The quads need no reset here, since
    // Layout drops them when it places anew.
    _measured.reset();
    _placedFor.reset();
    // Players may write in any script; the game's own texts must all be drawable.
    if (!_plain && _arguments.empty() && _shaped.LacksGlyphs()) {
        base::ReportFailure(GetNode()->Path(), fmt::format("missing glyph in \"{}\"", _text));
    }
    return _shaped;
}

Vec2 Label::PreferredSize(float maxWidth) {
    const ShapedText& shaped = Shaped();
    const TextStyle& style = *this;
    if (!_measured || _measured->style != style || _measured->maxWidth != maxWidth) {
        // A maxWidth of 0 stays 0 after the clamp, which Measure takes as no limit.
        const float room = std::max(maxWidth - padding.Total().x, 0.0f);
        _measured = {style, maxWidth, shaped.Measure(style, room)};
    }
    return _measured->size + padding.Total();
}

Label::Placing Label::CurrentPlacing() const {
    const float unit = ArtScale();
    const Rect rect = GetNode()->LocalRect();
    // The rectangle is brought into the label's units before the padding, which is given in them.
    // With a unit of 0.01, a side of 2 becomes 200.
    const Rect box = padding.Inside({rect.min / unit, rect.max / unit});
    return {*this, {box.min, glm::max(box.min, box.max)}, unit};
}

const TextLayout& Label::Layout() {
    // This comes before the comparison because shaping anew resets _placedFor.
    const ShapedText& shaped = Shaped();
    const Placing placing = CurrentPlacing();
    if (_placedFor != placing) {
        _layout = shaped.Place(placing.style, placing.box.Size());
        _placedFor = placing;
        _quadsFor.reset();
    }
    return _layout;
}

Rect Label::TextBounds() {
    const Vec2 extent = Layout().extent;
    const Rect box = _placedFor->box;
    // In a box 200 wide, a text 50 wide with a factor of 0.5 starts 75 from the left.
    const Vec2 corner = box.min + (box.Size() - extent) * AlignmentFactors(align);
    return {corner * _placedFor->unit, (corner + extent) * _placedFor->unit};
}

Rect Label::CaretRect(std::size_t offset) {
    const TextLayout& layout = Layout();
    // An offset inside a glyph's bytes goes on to the next glyph; one beyond the last glyph, or in
    // an empty text, takes the end pen.
    const auto next =
        std::ranges::find_if(layout.glyphs, [&](const auto& at) { return at.glyph.shape.source >= offset; });
    const Vec2 pen = _placedFor->box.min + (next == layout.glyphs.end() ? layout.endPen : next->pen);
    return {pen - Vec2(0, kCaretBelow * layout.size), pen + Vec2(0, kCaretAbove * layout.size)};
}

std::size_t Label::OffsetNearest(Vec2 localPoint) {
    const TextLayout& layout = Layout();
    // Pens lie on the baseline, so the point is lowered by half a capital's height: a touch at the
    // middle of the letters then counts as on their line.
    const Vec2 point = localPoint - _placedFor->box.min - Vec2(0, kCapitalHeight / 2 * layout.size);
    // The nearest line first, then the nearest place in it.
    const auto distance = [&](Vec2 pen) { return std::pair(std::abs(pen.y - point.y), std::abs(pen.x - point.x)); };
    // The end of the text is the first candidate and wins ties. Marks that ride on a letter are
    // passed over, so the result never falls between the two.
    std::size_t nearest = ShownText().size();
    auto least = distance(layout.endPen);
    for (const PlacedGlyph& placed : layout.glyphs) {
        if (placed.glyph.rides || distance(placed.pen) >= least) continue;
        least = distance(placed.pen);
        nearest = placed.glyph.shape.source;
    }
    return nearest;
}

Label::Colors Label::CurrentColors() const {
    // Alpha is left out, so fading a label neither rebuilds its quads nor wipes what an effect has
    // done to them; DrawGlyphs applies it instead.
    return {color.WithAlpha(1), gradient.value_or(color).WithAlpha(1)};
}

std::vector<GlyphQuad>& Label::Quads() {
    // Placing anew resets _quadsFor, so it must happen before the colours are compared.
    Layout();
    if (_quadsFor != CurrentColors()) RebuildQuads();
    return _quads;
}

void Label::RebuildQuads() {
    const TextLayout& layout = Layout();
    const Colors own = CurrentColors();
    const Vec2 origin = _placedFor->box.min;
    const float unit = _placedFor->unit;
    _quads.clear();
    for (const PlacedGlyph& placed : layout.glyphs) {
        if (!IsInked(placed)) continue;
        const ShapedGlyph& shape = placed.glyph.shape;
        const Vec2 offset(shape.offsetX, shape.offsetY);
        const Vec2 low = (origin + placed.pen + (InkOf(shape).min + offset) * layout.size) * unit;
        const Vec2 high = (origin + placed.pen + (InkOf(shape).max + offset) * layout.size) * unit;
        const auto colorAt = [&](float height) {
            // A tag's colour replaces the gradient for its glyph. Otherwise the height sets the
            // blend: 0 is the foot colour, 0.73 em the top colour, and 0.365 em is halfway.
            return placed.glyph.color.value_or(base::Lerp(own.foot, own.top, (height + offset.y) / kCapitalHeight));
        };
        const Color foot = colorAt(shape.bottom);
        const Color top = colorAt(shape.top);
        _quads.push_back(
            {{low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}, {foot, foot, top, top}, placed.glyph.character});
    }
    // Recorded before the event is raised, so that a handler that calls Quads gets these quads and
    // does not start another rebuild.
    _quadsFor = own;
    onQuadsRebuilt.Raise();
}

float Label::OutlineEms() const {
    // Dividing by the full size gives ems, so the outline shrinks with the text: 4 at size 40 is
    // 0.1 em.
    if (outline) return *outline / size;
    return std::max({color.r, color.g, color.b}) >= kLightFrom ? kUsualOutline : 0;
}

std::vector<float> Label::UnderlayEms(float outlineEms) const {
    if (!underlay || underlay->a <= 0) return {};
    const float base = std::max(outlineEms + underlayDilate, 0.0f);
    if (underlaySoftness <= 0) return {base};
    std::vector<float> widths;
    for (int layer = kSoftUnderlayLayers - 1; layer >= 0; --layer) {
        // With a base of 0.11 and a softness of 0.1 the widths are 0.21, 0.16 and 0.11. The layer
        // count must stay above 1, or this divides by 0.
        widths.push_back(base + underlaySoftness * static_cast<float>(layer) / (kSoftUnderlayLayers - 1));
    }
    return widths;
}

void Label::Draw(DrawList& list) {
    // Quads also brings _layout and _placedFor up to date, and the rest of the drawing reads them
    // directly.
    if (color.a <= 0 || Quads().empty() || list.PixelsPerUnit() <= 0) return;
    const float em = _layout.size * _placedFor->unit;
    const Rect bounds = TextBounds();
    // The margin of one em leaves room for outlines and shadows, which reach beyond the text's
    // bounds.
    if (!list.IsVisible({bounds.min - em, bounds.max + em})) return;

    // A text shows whole or not at all: while glyphs at a new size are on their way, the size that it last showed at
    // stands in; a text that has never shown waits, counted as missing.
    const int wanted = GlyphAtlas::ChoosePixelsPerEm(em * list.RestingPixelsPerUnit(), em * list.PixelsPerUnit());
    const float outlineEms = OutlineEms();
    // Both calls fill the same scratch vectors, so a successful second call replaces the
    // incomplete first set with the old size.
    if (GatherGlyphs(wanted, outlineEms, true)) {
        _shownPixelsPerEm = wanted;
    } else if (_shownPixelsPerEm == 0 || !GatherGlyphs(_shownPixelsPerEm, outlineEms, false)) {
        static const AtlasRegion kOnItsWay;
        list.Quad(&kOnItsWay, bounds, color);
        return;
    }
    const std::vector<float> underlayEms = UnderlayEms(outlineEms);
    for (std::size_t layer = 0; layer < underlayEms.size(); ++layer) {
        const float share = 1.0f / static_cast<float>(underlayEms.size());
        DrawGlyphs(list, _underlayPixels[layer], underlayEms[layer], underlay->WithAlpha(underlay->a * share),
                   underlayOffset);
    }
    // Each layer is drawn for the whole text before the next, so no glyph's outline covers its
    // neighbour's body.
    if (outlineEms > 0) DrawGlyphs(list, _outlinePixels, outlineEms);
    DrawGlyphs(list, _bodyPixels, 0);
}

// Asks for every glyph, those not yet typed out too, so that all come at once.
bool Label::GatherGlyphs(int pixelsPerEm, float outlineEms, bool ask) {
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    bool whole = true;
    const std::vector<float> underlayEms = UnderlayEms(outlineEms);
    _underlayPixels.resize(underlayEms.size());
    for (auto& layer : _underlayPixels) layer.clear();
    _outlinePixels.clear();
    _bodyPixels.clear();
    for (const PlacedGlyph& placed : _layout.glyphs) {
        if (!IsInked(placed)) continue;
        const GlyphId id = placed.glyph.shape.id;
        const auto gather = [&](float outline, std::vector<const GlyphAtlas::Entry*>& into) {
            const GlyphAtlas::Entry* entry =
                ask ? atlas.Get(id, pixelsPerEm, outline) : atlas.Find(id, pixelsPerEm, outline);
            // A missing entry is still pushed as null, which keeps the lists in step; they may be
            // drawn only when the result is true.
            whole = whole && entry != nullptr;
            into.push_back(entry);
        };
        for (std::size_t layer = 0; layer < underlayEms.size(); ++layer) {
            gather(underlayEms[layer], _underlayPixels[layer]);
        }
        if (outlineEms > 0) gather(outlineEms, _outlinePixels);
        gather(0, _bodyPixels);
        // Without asking, one gap settles the answer. When asking, the loop goes on so that the
        // remaining glyphs are requested too.
        if (!whole && !ask) return false;
    }
    if (ask) atlas.SendAsked();
    return whole;
}

// The pixels reach a little beyond a glyph's quad, and follow whatever an effect has done to it.
void Label::DrawGlyphs(DrawList& list, const std::vector<const GlyphAtlas::Entry*>& entries, float outlineEms,
                       std::optional<Color> tint, Vec2 shift) {
    const Color layerColor = tint.value_or(outlineColor);
    static constexpr std::array<Vec2, 4> kCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    auto quad = _quads.begin();
    auto entry = entries.begin();
    for (const PlacedGlyph& placed : _layout.glyphs) {
        if (!IsInked(placed)) continue;
        // Stopping here relies on character numbers that ascend: with a limit of 3, characters 0
        // to 2 are drawn. An effect may also have left fewer quads than glyphs.
        if (quad == _quads.end() || (visibleCharacters >= 0 && quad->character >= visibleCharacters)) return;
        const GlyphAtlas::Entry& pixels = **entry++;
        const Rect ink = InkOf(placed.glyph.shape);
        std::array<Vertex, 4> vertices;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            // An underlay moves by its own shift. An outline of 0.11 em drops by 0.033 em, and the
            // body, with a width of 0, stays in place.
            const Vec2 drop = tint ? shift : Vec2(0, -outlineEms * kOutlineDrop);
            const Vec2 ems = pixels.bounds.min + pixels.bounds.Size() * kCorners[i] + drop;
            // An outlined layer takes only the alpha from the quad, so a glyph that an effect
            // fades takes its outline along.
            const Color paint = outlineEms > 0 ? layerColor * Color().WithAlpha(quad->colors[i].a) : quad->colors[i];
            // The corner becomes a share of the ink box: with ink from 0 to 0.5 em, pixels that
            // begin at -0.1 em start at -0.2 of the quad.
            vertices[i] = {PointOf(*quad, (ems - ink.min) / ink.Size()), kCorners[i],
                           paint.WithAlpha(paint.a * color.a)};
        }
        list.Quad(&*pixels.slot, vertices);
        ++quad;
    }
}

}  // namespace engine
