// Rows of the save to and from JSON objects, member for field.
#pragma once

#include "backend/records/flexible_time.h"
#include "base/json.h"
#include "base/strings.h"

namespace game {

// The save's times arrive in the same many forms as those of any other answer.
namespace EpochMillisLocalConverter = EpochMillisFlexibleConverter;

// In any letter case; null when there is no such member.
const base::Json* FindMember(const base::JsonObject& object, std::string_view name);

// These throw JsonError for what the field cannot hold, and for null where its column cannot be NULL.
void ReadRowField(const base::Json& json, std::string& field);
void ReadRowField(const base::Json& json, std::optional<std::int64_t>& time);

template <std::integral Number>
void ReadRowField(const base::Json& json, Number& field) {
    base::JsonCodec<Number>::Read(json, field, {});
}

// A field without a member keeps its default.
template <class Row>
Row RowFromJson(const base::Json& json) {
    const base::JsonObject& object = base::detail::ExpectObject(json);
    Row row;
    base::ForEachField(row, [&](std::string_view name, auto& field) {
        try {
            if (const base::Json* member = FindMember(object, name)) ReadRowField(*member, field);
        } catch (base::JsonError& error) {
            error.PrependPath(name);
            throw;
        }
    });
    return row;
}

// Every field under its own name; what is none is null.
template <class Row>
base::JsonObject RowToJson(const Row& row) {
    base::JsonObject object;
    base::ForEachField(row, [&](std::string_view name, const auto& field) {
        base::Json value = base::ToJson(field);
        object[name] = value == "" ? base::Json() : std::move(value);
    });
    return object;
}

}  // namespace game
