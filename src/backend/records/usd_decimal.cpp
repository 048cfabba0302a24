/*
 * Turns price text into a whole count of ten-thousandths of a dollar, and such a count back into
 * text with cents. Both ways work in integers and round halves to even, Parse at the fourth
 * decimal and ToFixed2 at the second. The JSON codec sends strings and numbers alike through Parse
 * and writes what ToFixed2 gives, so decimals finer than a cent do not survive being written.
 */
#include "backend/records/usd_decimal.h"

#include <fmt/format.h>

#include <cctype>
#include <limits>

namespace game {
namespace {

constexpr int kDecimals = 4;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

// Takes digits with at most one point: "5." and ".5" pass, while "." has no digit and fails, as
// does a minus sign.
std::optional<UsdDecimal> UsdDecimal::Parse(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) return std::nullopt;
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 100;
    std::int64_t units = 0;
    int decimals = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    int roundDigit = -1;  // the first digit past the fourth decimal
    bool stickyPastRound = false;
    for (const char c : text) {
        if (c == '.') {
            if (seenPoint) return std::nullopt;
            seenPoint = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        seenDigit = true;
        // Digits past the fourth decimal stay out of units. The first is kept for the rounding; of
        // the later ones it only matters whether one is not zero.
        if (seenPoint && decimals == kDecimals) {
            if (roundDigit < 0) {
                roundDigit = c - '0';
            } else if (c != '0') {
                stickyPastRound = true;
            }
            continue;
        }
        if (units > kLimit) return std::nullopt;
        units = units * 10 + (c - '0');
        if (seenPoint) ++decimals;
    }
    if (!seenDigit) return std::nullopt;
    for (; decimals < kDecimals; ++decimals) units *= 10;
    // "1.00005" stays at 10000 units, which is even; "1.00015" goes from 10001 to 10002;
    // "1.000051" is past the half and gives 10001.
    if (roundDigit > 5 || (roundDigit == 5 && (stickyPastRound || units % 2 == 1))) ++units;
    return UsdDecimal(units);
}

std::string UsdDecimal::ToFixed2() const {
    constexpr std::int64_t kPerCent = kUnitsPerDollar / 100;
    std::int64_t cents = _units / kPerCent;
    const std::int64_t rest = _units % kPerCent;
    // 49950 units are 499 cents and exactly half a cent; 499 is odd, so the text is 5.00. 49850
    // units give 4.98.
    if (rest * 2 > kPerCent || (rest * 2 == kPerCent && cents % 2 == 1)) ++cents;
    return fmt::format("{}.{:02}", cents / 100, cents % 100);
}

}  // namespace game

void base::JsonCodec<game::UsdDecimal>::Read(const Json& json, game::UsdDecimal& value, const JsonReading&) {
    std::optional<game::UsdDecimal> parsed;
    if (json.is_string()) {
        parsed = game::UsdDecimal::Parse(json.get_string());
    } else if (json.is_int64()) {
        parsed = game::UsdDecimal::Parse(fmt::format("{}", json.get_int64()));
    } else if (json.is_uint64()) {
        parsed = game::UsdDecimal::Parse(fmt::format("{}", json.get_uint64()));
    } else if (json.is_double()) {
        // The shortest digits that read back as this double are the digits that were sent.
        parsed = game::UsdDecimal::Parse(fmt::format("{}", json.get_double()));
    }
    // A price that cannot be read counts as none, rather than losing the rest of the record.
    value = parsed.value_or(game::UsdDecimal{});
}

base::Json base::JsonCodec<game::UsdDecimal>::Write(const game::UsdDecimal& value) {
    return base::ParseJson(value.ToFixed2());
}
