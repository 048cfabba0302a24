// Records to and from JSON, driven by their FIELDS lists:
//
//     std::string body = base::ToJsonText(request);
//     auto reply = base::FromJsonText<LoginReply>(text);   // throws JsonError, naming the member
//
// Fields may be bool, numbers, strings, enumerations, Vec2, Color, Json, records, and optional, shared_ptr, vector,
// array or map of those. Specialise JsonCodec for anything else. Empty optionals and pointers are left out.
// Enumerations are written as numbers and read from numbers or names.
#pragma once

#include <boost/json/value.hpp>

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/math.h"
#include "base/named_enum.h"

namespace base {

class Tracked;
using Json = boost::json::value;
using JsonObject = boost::json::object;
using JsonArray = boost::json::array;

class JsonError : public std::exception {
public:
    explicit JsonError(std::string problem) : _problem(problem), _text(std::move(problem)) {}
    const char* what() const noexcept override { return _text.c_str(); }  // "waves.3.count: expected a number"
    void PrependPath(std::string_view member);

private:
    std::string _path;
    std::string _problem;
    std::string _text;
};

enum class JsonMode {
    Lenient,  // for peers: unknown members are ignored, names match in any case, "12" is a number and 12 a text
    Strict,   // for our own content: all of those are errors
};

// How references between objects are read and written; templates and cloning supply one.
class JsonLinks {
public:
    virtual Tracked* Resolve(const Json& link, bool (*accepts)(Tracked&)) const = 0;

protected:
    ~JsonLinks() = default;
};

struct JsonReading {
    JsonMode mode = JsonMode::Lenient;
    const JsonLinks* links = nullptr;
};

// static void Read(const Json&, T&, const JsonReading&);  static Json Write(const T&);
template <class T>
struct JsonCodec;

Json ParseJson(std::string_view text, JsonMode mode = JsonMode::Lenient);  // throws JsonError
std::string JsonText(const Json& json);

template <class T>
Json ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

template <class T>
std::string ToJsonText(const T& value) {
    return JsonText(ToJson(value));
}

// Reads over `value`: a member that is absent keeps what it had; null empties an optional or pointer and leaves
// anything else alone.
template <class T>
void ReadJson(const Json& json, T& value, const JsonReading& reading = {}) {
    if (!json.is_null()) {
        JsonCodec<T>::Read(json, value, reading);
    } else if constexpr (requires { value.reset(); }) {
        value.reset();
    }
}

template <class T>
T FromJson(const Json& json, JsonMode mode = JsonMode::Lenient) {
    T value{};
    ReadJson(json, value, {mode});
    return value;
}

template <class T>
T FromJsonText(std::string_view text, JsonMode mode = JsonMode::Lenient) {
    return FromJson<T>(ParseJson(text, mode), mode);
}

// A copy that shares no shared_ptr with the original.
template <class T>
T DeepCopy(const T& value) {
    return FromJson<T>(ToJson(value));
}

// ---- The codecs. Records go through type-erased fields, which keeps them cheap to compile. ----

namespace detail {

using ErasedRead = void (*)(const Json&, void*, const JsonReading&);
using ErasedWrite = Json (*)(const void*);

template <class T>
void ReadErased(const Json& json, void* value, const JsonReading& reading) {
    ReadJson(json, *static_cast<T*>(value), reading);
}

template <class T>
Json WriteErased(const void* value) {
    return ToJson(*static_cast<const T*>(value));
}

class JsonFields {
public:
    template <class T>
    void operator()(std::string_view name, T& field) {
        Add(name, &field, &ReadErased<T>, &WriteErased<T>);
    }

    void Read(const Json& json, const JsonReading& reading) const;
    Json Write() const;

private:
    struct Field {
        std::string_view name;
        void* value;
        ErasedRead read;
        ErasedWrite write;
    };

    void Add(std::string_view name, void* value, ErasedRead read, ErasedWrite write);
    const Field* Find(std::string_view name, JsonMode mode) const;

    std::vector<Field> _fields;
};

void ReadMember(std::string_view name, const Json& json, void* value, ErasedRead read, const JsonReading& reading);
void ReadElement(size_t index, const Json& json, void* value, ErasedRead read, const JsonReading& reading);
const JsonArray& ExpectArray(const Json& json, std::optional<size_t> size = std::nullopt);
const JsonObject& ExpectObject(const Json& json);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max, JsonMode mode);
int ReadEnum(const Json& json, const EnumTable& table, JsonMode mode);

}  // namespace detail

#define DECLARE_JSON_CODEC(Type)                                                                 \
    template <>                                                                                  \
    struct base::JsonCodec<Type> {                                                               \
        static void Read(const base::Json& json, Type& value, const base::JsonReading& reading); \
        static base::Json Write(const Type& value);                                              \
    }

template <std::integral T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& value, const JsonReading& reading) {
        constexpr auto kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(detail::ReadInteger(json, std::numeric_limits<T>::min(), kMax, reading.mode));
    }
    static Json Write(T value) { return static_cast<std::int64_t>(value); }
};

template <NamedEnum T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& value, const JsonReading& reading) {
        value = static_cast<T>(detail::ReadEnum(json, TableOf<T>(), reading.mode));
    }
    static Json Write(T value) { return static_cast<int>(value); }
};

template <Record T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& record, const JsonReading& reading) { FieldsOf(record).Read(json, reading); }
    static Json Write(const T& record) { return FieldsOf(record).Write(); }

    static detail::JsonFields FieldsOf(const T& record) {
        detail::JsonFields fields;
        ForEachField(record, fields);
        return fields;
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, const JsonReading& reading) {
        value = T{};
        ReadJson(json, *value, reading);
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static void Read(const Json& json, std::shared_ptr<T>& value, const JsonReading& reading) {
        value = std::make_shared<T>();
        ReadJson(json, *value, reading);
    }
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list, const JsonReading& reading) {
        list.clear();
        for (const Json& element : detail::ExpectArray(json)) {
            T value{};
            detail::ReadElement(list.size(), element, &value, &detail::ReadErased<T>, reading);
            list.push_back(std::move(value));
        }
    }
    static Json Write(const std::vector<T>& list) {
        JsonArray array;
        for (const T& value : list) array.push_back(ToJson(value));
        return array;
    }
};

template <class T, size_t N>
struct JsonCodec<std::array<T, N>> {
    static void Read(const Json& json, std::array<T, N>& list, const JsonReading& reading) {
        const JsonArray& array = detail::ExpectArray(json, N);
        for (size_t i = 0; i < N; ++i) detail::ReadElement(i, array[i], &list[i], &detail::ReadErased<T>, reading);
    }
    static Json Write(const std::array<T, N>& list) {
        JsonArray array;
        for (const T& value : list) array.push_back(ToJson(value));
        return array;
    }
};

// An array; a value that comes twice counts once.
template <class T, class Less>
struct JsonCodec<std::set<T, Less>> {
    static void Read(const Json& json, std::set<T, Less>& set, const JsonReading& reading) {
        std::vector<T> list;
        JsonCodec<std::vector<T>>::Read(json, list, reading);
        set = {list.begin(), list.end()};
    }
    static Json Write(const std::set<T, Less>& set) {
        return JsonCodec<std::vector<T>>::Write({set.begin(), set.end()});
    }
};

// Keys are strings, integers or named enumerations.
template <class K, class T, class Less>
struct JsonCodec<std::map<K, T, Less>> {
    static void Read(const Json& json, std::map<K, T, Less>& map, const JsonReading& reading) {
        map.clear();
        for (const auto& member : detail::ExpectObject(json)) {
            T& value = map[FromJson<K>(Json(member.key()))];
            detail::ReadMember(member.key(), member.value(), &value, &detail::ReadErased<T>, reading);
        }
    }
    static Json Write(const std::map<K, T, Less>& map) {
        JsonObject object;
        for (const auto& [key, value] : map) {
            if constexpr (NamedEnum<K>) {
                object[EnumName(key)] = ToJson(value);
            } else if constexpr (std::integral<K>) {
                object[std::to_string(key)] = ToJson(value);
            } else {
                object[key] = ToJson(value);
            }
        }
        return object;
    }
};

}  // namespace base

DECLARE_JSON_CODEC(bool);
DECLARE_JSON_CODEC(float);
DECLARE_JSON_CODEC(double);
DECLARE_JSON_CODEC(std::string);
DECLARE_JSON_CODEC(base::Json);
DECLARE_JSON_CODEC(base::Vec2);   // [x, y], or one number for both
DECLARE_JSON_CODEC(base::Color);  // "#rrggbb", "#rrggbbaa" or [r, g, b, a] from 0 to 1
