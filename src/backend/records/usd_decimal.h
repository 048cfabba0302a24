// A price in US dollars, held exactly: a whole number of ten-thousandths of a dollar. The back end's prices have cents,
// and a price is compared and printed from these digits, never through floating point.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"

namespace game {

class UsdDecimal {
public:
    static constexpr std::int64_t kUnitsPerDollar = 10000;

    constexpr UsdDecimal() = default;
    static constexpr UsdDecimal FromUnits(std::int64_t units) { return UsdDecimal(units); }

    // "4.99", " 12 ", "0.5". No sign, group separator or exponent; more than four decimals round half to even.
    static std::optional<UsdDecimal> Parse(std::string_view text);

    constexpr std::int64_t Units() const { return _units; }
    constexpr bool IsPositive() const { return _units > 0; }
    // "4.99", "5.00": two decimals, "." as the point, the cents rounded half to even.
    std::string ToFixed2() const;
    // For a report that takes an amount in floating point; never for a price that is compared or shown.
    constexpr double ToReportedDollars() const { return static_cast<double>(_units) / kUnitsPerDollar; }

    constexpr auto operator<=>(const UsdDecimal&) const = default;

private:
    constexpr explicit UsdDecimal(std::int64_t units) : _units(units) {}
    std::int64_t _units = 0;
};

}  // namespace game

// Read from a JSON number (by the shortest digits that give it back) or from a text, and 0 when it is neither;
// written as a number.
DECLARE_JSON_CODEC(game::UsdDecimal);
