/*
 * Turns the text of single table cells into typed values. The numeric and date overloads run a
 * parser that may give nothing, and pass its result through Take, which stores it and reports
 * success. Some add a check afterwards, so a false answer doesn't promise that the target is
 * unchanged. Texts always succeed, and enum cells are resolved here to a plain number that the
 * header's template casts.
 */
#include "core/config/table_cells.h"

#include <algorithm>
#include "base/strings.h"

namespace game {
namespace {

// Leaves value as it was when parsing gave nothing.
template <class T, class Parsed>
bool Take(const std::optional<Parsed>& parsed, T& value) {
    if (parsed) value = static_cast<T>(*parsed);
    return parsed.has_value();
}

}  // namespace

bool ReadCell(std::string_view cell, int& value) {
    return Take(cell.empty() ? 0 : base::ParseInt(cell), value);
}

// Parses at full width and then checks that narrowing lost nothing: 40000 becomes -25536, differs,
// and is refused.
bool ReadCell(std::string_view cell, std::int16_t& value) {
    const auto wide = base::ParseInt(cell);
    return Take(wide, value) && value == *wide;
}

bool ReadCell(std::string_view cell, std::int64_t& value) {
    return Take(base::ParseInt64(cell), value);
}

bool ReadCell(std::string_view cell, float& value) {
    return Take(base::ParseFloat(cell), value);
}

bool ReadCell(std::string_view cell, double& value) {
    return Take(base::ParseDouble(cell), value);
}

// Two separate answers: value says whether the cell means true, the result whether it was a
// boolean at all. A cell that doesn't fit sets value to false.
bool ReadCell(std::string_view cell, bool& value) {
    value = cell == "1" || base::EqualsIgnoreCase(base::Trim(cell), "true");
    return value || cell == "0" || base::EqualsIgnoreCase(base::Trim(cell), "false");
}

// Formatting the parsed time again must reproduce the cell exactly. This refuses other spellings
// that the parser accepts, such as a cell without milliseconds.
bool ReadCell(std::string_view cell, base::DateTime& value) {
    return Take(base::ParseTime(base::ReplaceAll(cell, ",", ".")), value) &&
           base::FormatTime(value, "yyyy-MM-dd HH:mm:ss,fff") == cell;
}

// Doubled quotes are halved first, then one outer quote is dropped at each end: "say ""hi"""
// becomes say "hi". A cell holding a single quote is empty after the first removal, so the second
// does nothing.
bool ReadCell(std::string_view cell, std::string& value) {
    value = base::ReplaceAll(cell, "\"\"", "\"");
    if (value.starts_with('"')) value.erase(0, 1);
    if (value.ends_with('"')) value.pop_back();
    value = base::ReplaceAll(value, "\\n", "\n");
    return true;
}

std::optional<int> ReadEnumCell(std::string_view cell, const base::EnumTable& members) {
    if (cell.empty()) return std::ranges::min(members.Members(), {}, &base::EnumTable::Member::value).value;
    return members.ValueOf(base::Trim(cell), true);
}

}  // namespace game
