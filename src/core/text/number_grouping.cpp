/*
 * Writes a count as digits, at least two, then inserts the language's separator between groups of
 * three when the number is long enough.
 */
#include "core/text/number_grouping.h"

#include <fmt/format.h>

namespace game {

DigitGrouping DigitGroupingOf(Language language) {
    switch (language) {
        case Language::Vietnamese:
        case Language::Indonesian:
        case Language::Portuguese: return {"."};
        case Language::Russian: return {"\u00a0", 5};
        default: return {","};
    }
}

std::string GroupedCount(std::int64_t count, Language language) {
    constexpr int kGroupDigits = 3;
    std::string text = count < 0 ? fmt::format("{:03}", count) : fmt::format("{:02}", count);
    const int firstDigit = count < 0 ? 1 : 0;
    const DigitGrouping grouping = DigitGroupingOf(language);
    if (std::ssize(text) - firstDigit < grouping.fewestDigits) return text;
    const std::string separator(grouping.separator);
    // Goes right to left, so an insertion never shifts a position still to come; stopping at
    // firstDigit keeps 100000 from becoming ",100,000".
    for (auto at = std::ssize(text) - kGroupDigits; at > firstDigit; at -= kGroupDigits) text.insert(at, separator);
    return text;
}

}  // namespace game
