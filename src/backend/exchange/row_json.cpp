#include "backend/exchange/row_json.h"

namespace game {

const base::Json* FindMember(const base::JsonObject& object, std::string_view name) {
    for (const auto& member : object) {
        if (base::EqualsIgnoreCase(member.key(), name)) return &member.value();
    }
    return nullptr;
}

// Only the columns that cannot be NULL have a default text.
void ReadRowField(const base::Json& json, std::string& field) {
    if (json.is_null() && !field.empty()) throw base::JsonError("expected a text");
    base::ReadJson(json, field);
}

void ReadRowField(const base::Json& json, std::optional<std::int64_t>& time) {
    time = EpochMillisLocalConverter::Read(json);
}

}  // namespace game
