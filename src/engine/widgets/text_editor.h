// The text, caret and selection of a text field, and the rules for changing them. Positions are byte offsets that
// always lie between characters.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "base/named_enum.h"

namespace engine {

NAMED_ENUM(TextFilter, Any, Alphanumeric, Digits);

struct TextRules {
    int characterLimit = 0;  // 0: none
    TextFilter filter = TextFilter::Any;
    bool multiline = false;
};

class TextEditor {
public:
    const std::string& Text() const { return _text; }
    std::size_t Caret() const { return _caret; }
    std::size_t SelectionBegin() const { return std::min(_caret, _anchor); }
    std::size_t SelectionEnd() const { return std::max(_caret, _anchor); }
    std::string Selection() const { return _text.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()); }

    // Replaces the selection with as much of `typed` as the rules let in.
    void Insert(std::string_view typed, const TextRules& rules);
    // The selection, or else the character before (-1) or after (+1) the caret.
    void Erase(int direction);

    void MoveTo(std::size_t position, bool extendSelection = false);
    void Step(int direction, bool extendSelection = false);
    void SelectAll();

private:
    std::string _text;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;  // the selection's other end
};

}  // namespace engine
