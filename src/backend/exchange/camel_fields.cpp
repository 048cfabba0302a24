#include "backend/exchange/camel_fields.h"

#include "base/strings.h"

namespace game {

base::Json WithCamelCaseMembers(base::Json record) {
    base::JsonObject renamed;
    for (auto& member : record.as_object()) {
        const std::string_view name = member.key();
        renamed[base::ToLower(name.substr(0, 1)).append(name.substr(1))] = std::move(member.value());
    }
    return renamed;
}

}  // namespace game
