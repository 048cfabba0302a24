// How one cell of a tab-separated table becomes a field. Each answers false for a cell that does not fit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/calendar.h"
#include "base/named_enum.h"

namespace game {

bool ReadCell(std::string_view cell, int& value);  // the only number that may be left empty, for 0
bool ReadCell(std::string_view cell, std::int16_t& value);
bool ReadCell(std::string_view cell, std::int64_t& value);
bool ReadCell(std::string_view cell, float& value);  // the decimal mark is "." everywhere
bool ReadCell(std::string_view cell, double& value);
bool ReadCell(std::string_view cell, bool& value);
bool ReadCell(std::string_view cell, base::DateTime& value);  // "yyyy-MM-dd HH:mm:ss,fff"
bool ReadCell(std::string_view cell, std::string& value);     // undoes a spreadsheet's quoting; \n is a line break

// A member's name in any case; an empty cell is the lowest member.
std::optional<int> ReadEnumCell(std::string_view cell, const base::EnumTable& members);

template <base::NamedEnum E>
bool ReadCell(std::string_view cell, E& value) {
    const std::optional<int> member = ReadEnumCell(cell, base::TableOf<E>());
    if (member) value = static_cast<E>(*member);
    return member.has_value();
}

}  // namespace game
