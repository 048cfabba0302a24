/*
 * Converts between JSON values and optional Unix milliseconds for record members of type
 * FlexibleTime. The two codec functions at the end only pass their value to the converter's Read
 * and Write. Null and blank text give an empty optional quietly, while a value of the wrong kind
 * or form also logs a warning.
 */
#include "backend/records/flexible_time.h"

#include <cmath>

#include "base/calendar.h"
#include "base/log.h"
#include "base/strings.h"

namespace game::EpochMillisFlexibleConverter {
namespace {

constexpr double kLargestTime = 9e18;  // still fits 64 bits

std::optional<std::int64_t> Unparseable(std::string_view text) {
    base::LogWarning("[EpochMillisFlexibleConverter] unparseable value '{}' — returning null", text);
    return std::nullopt;
}

std::optional<std::int64_t> ReadText(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // The integer attempt comes first, so "1700000000000" is taken as milliseconds and never
    // reaches the date parser.
    if (const auto number = base::ParseInt64(text)) return number;
    if (const auto time = base::ParseTime(text)) return base::ToUnixMs(*time);
    return Unparseable(text);
}

}  // namespace

std::optional<std::int64_t> Read(const base::Json& json) {
    if (json.is_null()) return std::nullopt;
    if (json.is_int64()) return json.get_int64();
    if (json.is_string()) return ReadText(base::Trim(json.get_string()));
    if (json.is_number()) {
        const auto number = json.to_number<double>();
        // The bound must be tested before the cast, which is undefined for a double outside the
        // 64-bit range. NaN fails the comparison too, and a fraction is cut off: 1500.7 becomes
        // 1500.
        if (std::abs(number) < kLargestTime) return static_cast<std::int64_t>(number);
        return Unparseable(base::JsonText(json));
    }
    base::LogWarning("[EpochMillisFlexibleConverter] unexpected token {} — returning null",
                     std::string_view(to_string(json.kind())));
    return std::nullopt;
}

base::Json Write(std::optional<std::int64_t> unixMs) {
    if (!unixMs) return nullptr;
    return base::Json(base::FormatTime(base::FromUnixMs(*unixMs), "yyyy-MM-dd HH:mm:ss.fff"));
}

}  // namespace game::EpochMillisFlexibleConverter

void base::JsonCodec<game::FlexibleTime>::Read(const Json& json, game::FlexibleTime& value, const JsonReading&) {
    value = game::EpochMillisFlexibleConverter::Read(json);
}

base::Json base::JsonCodec<game::FlexibleTime>::Write(const game::FlexibleTime& value) {
    return game::EpochMillisFlexibleConverter::Write(value);
}
