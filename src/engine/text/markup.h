// Colour tags in the game's own texts: <color=#ffd23f>, <color=green> or <#ffd23f>, ended by </color> or by the end of
// the text. Anything else in angle brackets is shown as it is written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace engine {

struct ColorChange {
    std::size_t offset = 0;            // in the text without tags
    std::optional<base::Color> color;  // none: back to the label's own colour
};

struct ParsedText {
    std::string text;
    std::vector<ColorChange> colors;  // ascending
};

ParsedText ParseMarkup(std::string_view markup);

// Makes text from a player or the back end safe to put inside a text that has tags of its own.
std::string EscapeMarkup(std::string_view untrusted);

}  // namespace engine
