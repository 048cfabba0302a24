/*
 * Edits a text around a caret and an anchor. Every change to the text runs through Insert, which
 * filters, replaces the selection and applies the limit; Erase is an Insert of nothing over a
 * selection. MoveTo brings any position to a character boundary, and the other moves lean on that.
 */
#include "engine/widgets/text_editor.h"

#include "engine/text/unicode.h"

namespace engine {
namespace {

constexpr char32_t kDamaged = 0xFFFD;

bool IsAllowed(char32_t codePoint, const TextRules& rules) {
    const bool digit = codePoint >= U'0' && codePoint <= U'9';
    const bool letter = (codePoint >= U'a' && codePoint <= U'z') || (codePoint >= U'A' && codePoint <= U'Z');
    // The narrow filters answer first, so a line break needs both TextFilter::Any and multiline.
    if (rules.filter == TextFilter::Digits) return digit;
    if (rules.filter == TextFilter::Alphanumeric) return digit || letter;
    if (codePoint == U'\n') return rules.multiline;
    return codePoint >= U' ' && codePoint != 0x7F && codePoint != kDamaged;
}

std::string Filtered(std::string_view typed, const TextRules& rules) {
    std::string kept;
    for (std::size_t offset = 0; offset < typed.size();) {
        const std::size_t begin = offset;
        if (IsAllowed(NextCodePoint(typed, offset), rules)) kept += typed.substr(begin, offset - begin);
    }
    return kept;
}

}  // namespace

void TextEditor::Insert(std::string_view typed, const TextRules& rules) {
    const std::string kept = Filtered(typed, rules);
    // Input that was filtered away entirely must not delete the selection. An empty `typed` goes
    // on, as Erase relies on it.
    if (kept.empty() && !typed.empty()) return;

    std::string head = _text.substr(0, SelectionBegin()) + kept;
    const std::string tail = _text.substr(SelectionEnd());
    // The cut falls on the head, so the text behind the caret survives. With a limit of 5, typing
    // "xyz" between "ab" and "cd" gives "abxcd".
    if (rules.characterLimit > 0) head = FirstCharacters(head, rules.characterLimit - CountCharacters(tail));
    _text = head + tail;
    MoveTo(head.size());
}

void TextEditor::Erase(int direction) {
    if (_caret == _anchor) Step(direction, true);
    Insert("", {});
}

void TextEditor::MoveTo(std::size_t position, bool extendSelection) {
    const auto boundaries = CharacterBoundaries(_text);
    // Rounds up to the next boundary. One byte past the start of a two-byte character becomes two,
    // which is how Step crosses a whole character with _caret + 1.
    _caret = *std::ranges::lower_bound(boundaries, std::min(position, _text.size()));
    if (!extendSelection) _anchor = _caret;
}

void TextEditor::Step(int direction, bool extendSelection) {
    // A plain step out of a selection only collapses it to the edge on that side.
    if (_caret != _anchor && !extendSelection) {
        MoveTo(direction < 0 ? SelectionBegin() : SelectionEnd());
    } else if (direction > 0) {
        MoveTo(_caret + 1, extendSelection);
    } else if (_caret > 0) {
        const auto boundaries = CharacterBoundaries(_text);
        MoveTo(*std::prev(std::ranges::lower_bound(boundaries, _caret)), extendSelection);
    }
}

void TextEditor::SelectAll() {
    _anchor = 0;
    _caret = _text.size();
}

}  // namespace engine
