/*
 * Turns JSON text into a value tree and back, and moves values between that tree and C++ fields. A
 * record is first listed as names, field pointers and type-erased read and write functions;
 * reading looks up each JSON member in that list, while writing goes through the list in order.
 * Members and list elements are read under ReadMember, so a JsonError thrown deep inside gathers
 * its path on the way out. The mode is handed down with the reading and decides which inexact
 * forms are accepted. Nothing is kept between calls.
 */
#include "base/json.h"

#include <fmt/format.h>
#include <boost/json/serialize.hpp>
#include <boost/json/stream_parser.hpp>

#include "base/strings.h"

namespace base {
namespace {

// Numbers are written in their shortest form ("0.1"); the library's own would be "1E-1".
void AppendJson(std::string& text, const Json& json) {
    // std::exchange hands out the empty text the first time and a comma from then on, so no comma
    // leads or trails.
    const char* separator = "";
    if (const double* number = json.if_double()) {
        // JSON has no infinity or NaN, so those become null.
        const std::string digits = std::isfinite(*number) ? fmt::format("{}", *number) : "null";
        text += digits;
        // Keeps a whole double a double when read back: 3.0 formats as "3" and is written "3.0".
        // Looking for 'n' leaves "null" alone, and 'e' leaves "1e+20" alone.
        if (digits.find_first_of(".en") == std::string::npos) text += ".0";
    } else if (const JsonArray* array = json.if_array()) {
        text += '[';
        for (const Json& element : *array) AppendJson(text += std::exchange(separator, ","), element);
        text += ']';
    } else if (const JsonObject* object = json.if_object()) {
        text += '{';
        for (const auto& member : *object) {
            text += std::exchange(separator, ",") + boost::json::serialize(member.key()) + ':';
            AppendJson(text, member.value());
        }
        text += '}';
    } else {
        text += boost::json::serialize(json);
    }
}

// The view points into `json` and lasts no longer than it does.
std::optional<std::string_view> LenientText(const Json& json, JsonMode mode) {
    if (mode != JsonMode::Lenient || !json.is_string()) return std::nullopt;
    return json.get_string();
}

}  // namespace

// Called from the innermost member outwards: "count", then "3", then "waves" builds
// "waves.3.count". The bare problem is kept apart so that the whole text can be built anew each
// time.
void JsonError::PrependPath(std::string_view member) {
    _path = _path.empty() ? std::string(member) : fmt::format("{}.{}", member, _path);
    _text = _path + ": " + _problem;
}

Json ParseJson(std::string_view text, JsonMode mode) {
    boost::json::parse_options options;
    // Deeper nesting is an error, which also bounds the recursion of AppendJson and the codecs
    // over a parsed value.
    options.max_depth = 64;
    options.allow_comments = options.allow_trailing_commas = mode == JsonMode::Strict;  // written by hand
    boost::json::stream_parser parser({}, options);
    boost::json::error_code error;
    const size_t read = parser.write(text, error);
    // Only finish notices a text that stops too early, such as "[1,", since write would accept
    // more to follow.
    if (!error) parser.finish(error);
    if (error) {
        // `read` is how far the parser got, so the line is one more than the line breaks before
        // that point.
        const auto line = 1 + std::ranges::count(text.substr(0, read), '\n');
        throw JsonError(fmt::format("line {}: {}", line, error.message()));
    }
    return parser.release();
}

std::string JsonText(const Json& json) {
    std::string text;
    AppendJson(text, json);
    return text;
}

namespace detail {

// Holds a view of the name and a pointer to the field, not copies, so both must outlive this list.
void JsonFields::Add(std::string_view name, void* value, ErasedRead read, ErasedWrite write) {
    // Room at once for most records, which are listed afresh for every one read: growing the list a field at a time
    // cost as much as reading them.
    constexpr std::size_t kUsualFields = 32;
    if (_fields.empty()) _fields.reserve(kUsualFields);
    _fields.push_back({name, value, read, write});
}

// An exact match wins even in Lenient mode, so fields that differ only in case stay distinct. The
// pointer is good until the next Add.
const JsonFields::Field* JsonFields::Find(std::string_view name, JsonMode mode) const {
    auto found = std::ranges::find(_fields, name, &Field::name);
    if (found == _fields.end() && mode == JsonMode::Lenient) {
        found = std::ranges::find_if(_fields, [&](const Field& field) { return EqualsIgnoreCase(field.name, name); });
    }
    return found == _fields.end() ? nullptr : &*found;
}

// Goes by the JSON's members, not by the fields, so a field with no member is never touched. An
// error part way leaves the fields read before it with their new values.
void JsonFields::Read(const Json& json, const JsonReading& reading) const {
    for (const auto& member : ExpectObject(json)) {
        const std::string_view name = member.key();
        if (const Field* field = Find(name, reading.mode)) {
            ReadMember(name, member.value(), field->value, field->read, reading);
        } else if (reading.mode == JsonMode::Strict) {
            throw JsonError(fmt::format("unknown field \"{}\"", name));
        }
    }
}

Json JsonFields::Write() const {
    JsonObject object;
    for (const Field& field : _fields) {
        // Any field that writes null is dropped, a Json field holding null included.
        if (Json value = field.write(field.value); !value.is_null()) object[field.name] = std::move(value);
    }
    return object;
}

void ReadMember(std::string_view name, const Json& json, void* value, ErasedRead read, const JsonReading& reading) {
    try {
        read(json, value, reading);
    } catch (JsonError& error) {
        error.PrependPath(name);
        // Rethrows the same object, so each enclosing ReadMember adds its name to one path.
        throw;
    }
}

void ReadElement(size_t index, const Json& json, void* value, ErasedRead read, const JsonReading& reading) {
    ReadMember(std::to_string(index), json, value, read, reading);
}

// Returns a reference into `json`. With a size given, the caller may index up to it without
// checking again.
const JsonArray& ExpectArray(const Json& json, std::optional<size_t> size) {
    if (!json.is_array()) throw JsonError("expected a list");
    if (size && json.get_array().size() != *size) throw JsonError(fmt::format("expected a list of {}", *size));
    return json.get_array();
}

const JsonObject& ExpectObject(const Json& json) {
    if (!json.is_object()) throw JsonError("expected an object");
    return json.get_object();
}

// An integer above the int64 maximum is parsed as unsigned, matches none of the branches and is
// refused as not whole.
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max, JsonMode mode) {
    std::optional<std::int64_t> value;
    if (json.is_int64()) {
        value = json.get_int64();
    } else if (const double* number = json.if_double()) {
        // 3.0 is taken and 3.5 is not. The bound lies below 2^63, about 9.22e18, so the cast
        // cannot overflow; NaN fails the comparison.
        if (std::abs(*number) < 9e18 && *number == std::trunc(*number)) value = static_cast<std::int64_t>(*number);
    } else if (const auto text = LenientText(json, mode)) {
        value = ParseInt64(*text);
    }
    if (!value) throw JsonError("expected a whole number");
    // Both ends are allowed: for an unsigned 8-bit field 255 passes and 256 is refused.
    if (*value < min || *value > max) throw JsonError(fmt::format("{} is out of range", *value));
    return *value;
}

// A number must be a member's too: a code that indexes by the enumeration trusts it.
int ReadEnum(const Json& json, const EnumTable& table, JsonMode mode) {
    std::optional<int> value;
    if (!json.is_string()) {
        // Goes through the integer codec, so a number too large for an int fails before the table
        // is asked.
        value = FromJson<int>(json, mode);
    } else {
        const std::string_view name = json.get_string();
        value = table.ValueOf(name);
        if (!value) value = table.ValueOf(name, true);
        // Digits in a text count only once both name lookups have failed, and only in Lenient
        // mode; the check below still applies to them.
        if (!value && mode == JsonMode::Lenient) value = ParseInt(name);
        if (!value) throw JsonError(fmt::format("\"{}\" is not one of the choices", name));
    }
    if (table.NameOf(*value).empty()) throw JsonError(fmt::format("{} is not one of the choices", *value));
    return *value;
}

}  // namespace detail

void JsonCodec<bool>::Read(const Json& json, bool& value, const JsonReading& reading) {
    const auto text = LenientText(json, reading.mode);
    if (json.is_bool()) {
        value = json.get_bool();
    } else if (json.is_int64() && reading.mode == JsonMode::Lenient) {
        // Any integer but 0 is true, so 2 is true. A double such as 1.0 or a text "1" is refused.
        value = json.get_int64() != 0;
    } else if (text && (EqualsIgnoreCase(*text, "true") || EqualsIgnoreCase(*text, "false"))) {
        value = EqualsIgnoreCase(*text, "true");
    } else {
        throw JsonError("expected true or false");
    }
}

Json JsonCodec<bool>::Write(const bool& value) {
    return value;
}

void JsonCodec<double>::Read(const Json& json, double& value, const JsonReading& reading) {
    std::optional<double> number;
    if (json.is_number()) number = json.to_number<double>();
    if (const auto text = LenientText(json, reading.mode)) number = ParseDouble(*text);
    // An infinity or NaN is turned down here as well, since JsonText could only write it as null.
    if (!number || !std::isfinite(*number)) throw JsonError("expected a number");
    value = *number;
}

Json JsonCodec<double>::Write(const double& value) {
    return value;
}

void JsonCodec<float>::Read(const Json& json, float& value, const JsonReading& reading) {
    constexpr double kMax = std::numeric_limits<float>::max();
    // A double beyond the float range, such as 1e300, becomes the largest float; casting it
    // unclamped would be undefined.
    value = static_cast<float>(std::clamp(FromJson<double>(json, reading.mode), -kMax, kMax));
}

// Through its shortest text, so that 0.1f travels as 0.1 and not as 0.10000000149.
Json JsonCodec<float>::Write(const float& value) {
    return ParseDouble(fmt::format("{}", value)).value_or(0);
}

void JsonCodec<std::string>::Read(const Json& json, std::string& value, const JsonReading& reading) {
    if (json.is_string()) {
        value = std::string_view(json.get_string());
    } else if (json.is_primitive() && reading.mode == JsonMode::Lenient) {
        // Takes the number's written form, so 12 gives "12" and 3.0 gives "3.0". Lists and objects
        // are refused in both modes.
        value = JsonText(json);
    } else {
        throw JsonError("expected a text");
    }
}

Json JsonCodec<std::string>::Write(const std::string& value) {
    return Json(std::string_view(value));
}

void JsonCodec<Json>::Read(const Json& json, Json& value, const JsonReading&) {
    // ReadJson does not pass null on to a codec, so a null member leaves the old value here
    // instead of storing null.
    value = json;
}

Json JsonCodec<Json>::Write(const Json& value) {
    return value;
}

void JsonCodec<Vec2>::Read(const Json& json, Vec2& value, const JsonReading& reading) {
    if (json.is_number()) {
        value = Vec2(FromJson<float>(json));
    } else {
        // Both numbers are read before `value` is set, so a bad second one leaves it unchanged. A
        // list of any other length is an error.
        const auto [x, y] = FromJson<std::array<float, 2>>(json, reading.mode);
        value = {x, y};
    }
}

Json JsonCodec<Vec2>::Write(const Vec2& value) {
    return ToJson(std::array{value.x, value.y});
}

void JsonCodec<Color>::Read(const Json& json, Color& value, const JsonReading& reading) {
    if (json.is_array()) {
        const auto [r, g, b, a] = FromJson<std::array<float, 4>>(json, reading.mode);
        // A list must have all four numbers; alpha cannot be left out as it can in the text form.
        value = {r, g, b, a};
    } else if (const auto color = Color::Parse(FromJson<std::string>(json, reading.mode))) {
        value = *color;
    } else {
        throw JsonError("expected a colour like \"#rrggbb\"");
    }
}

Json JsonCodec<Color>::Write(const Color& value) {
    // Written as a list whichever form it was read from.
    return ToJson(std::array{value.r, value.g, value.b, value.a});
}

}  // namespace base
