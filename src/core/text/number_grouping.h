// How each language writes a count's thousands, as its own texts do: 5,000 · 5.000 · 5000 and 10 000.
#pragma once

#include <cstdint>
#include <string>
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

// A count with its thousands grouped as the language groups them, and never fewer than two digits: "07", "2,500".
std::string GroupedCount(std::int64_t count, Language language);

}  // namespace game
