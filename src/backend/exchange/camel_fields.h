// For records whose members are written `NickName` and travel as "nickName". Reading ignores the letter case anyway.
#pragma once

#include "base/json.h"

#define CAMEL_FIELDS(...)                             \
    static constexpr bool kTravelsInCamelCase = true; \
    FIELDS(__VA_ARGS__)

namespace game {

base::Json WithCamelCaseMembers(base::Json record);

}  // namespace game

template <base::Record T>
    requires T::kTravelsInCamelCase
struct base::JsonCodec<T> {
    static void Read(const Json& json, T& record, const JsonReading& reading) { FieldsOf(record).Read(json, reading); }
    static Json Write(const T& record) { return game::WithCamelCaseMembers(FieldsOf(record).Write()); }

    static detail::JsonFields FieldsOf(const T& record) {
        detail::JsonFields fields;
        ForEachField(record, fields);
        return fields;
    }
};
