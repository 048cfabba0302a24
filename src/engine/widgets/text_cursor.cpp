/*
 * Paints the marked stretch and the caret from offsets that Place stores and the label's layout
 * turns into rectangles.
 */
#include "engine/widgets/text_cursor.h"

#include "engine/render/draw_list.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr Vec2 kHalfCaret{2, 0};
constexpr Color kMarked = Color::Rgb(0x2fa39a, 0.35f);

}  // namespace

REGISTER_COMPONENT(TextCursor);

void TextCursor::Place(std::size_t caret, std::size_t markedBegin, std::size_t markedEnd) {
    // Only a real move restarts the blink, so placing the same caret every frame does not keep it
    // lit.
    if (std::exchange(_caret, caret) != caret) _movedAt = RealTime();
    _markedBegin = markedBegin;
    _markedEnd = markedEnd;
}

void TextCursor::Draw(DrawList& list) {
    Label& label = *Get<Label>();
    for (const PlacedGlyph& placed : label.Layout().glyphs) {
        const std::size_t offset = placed.glyph.shape.source;
        if (offset < _markedBegin || offset >= _markedEnd || placed.glyph.rides) continue;
        // Each marked glyph gets its own box: the caret's rectangle before it, widened by the
        // glyph's advance.
        const Rect edge = label.CaretRect(offset);
        list.Fill({edge.min, edge.max + Vec2(placed.advance, 0)}, kMarked);
    }
    // Lit in the first half of each period: at 0.3 s and 1.2 s after a move, but not at 0.7 s.
    if (std::fmod(RealTime() - _movedAt, kBlinkSeconds) < kBlinkSeconds / 2) {
        const Rect caret = label.CaretRect(_caret);
        list.Fill({caret.min - kHalfCaret, caret.max + kHalfCaret}, label.color);
    }
}

}  // namespace engine
