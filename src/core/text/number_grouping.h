// How each language writes a count's thousands, as its own texts do: 5,000 · 5.000 · 5000 and 10 000.
#pragma once

#include <string_view>

#include "core/text/language.h"

namespace game {

struct DigitGrouping {
    std::string_view separator;
    int fewestDigits = 4;  // a shorter count stays whole
};

// Russian's separator is a no-break space, so that a line never breaks inside a number, and it leaves four digits
// whole.
DigitGrouping DigitGroupingOf(Language language);

}  // namespace game
