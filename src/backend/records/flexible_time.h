// A point in time that the back end may send as a number or as any of several kinds of text. It is always written as
// UTC text, "yyyy-MM-dd HH:mm:ss.fff".
#pragma once

#include <cstdint>
#include <optional>

#include "base/json.h"

namespace game {

namespace EpochMillisFlexibleConverter {
std::optional<std::int64_t> Read(const base::Json& json);  // nothing, with a warning, for what is no time
base::Json Write(std::optional<std::int64_t> unixMs);
}  // namespace EpochMillisFlexibleConverter

// A record's member that travels that way. It holds Unix milliseconds.
struct FlexibleTime : std::optional<std::int64_t> {
    using optional::optional;
    FlexibleTime(std::optional<std::int64_t> unixMs) : optional(unixMs) {}
};

}  // namespace game

DECLARE_JSON_CODEC(game::FlexibleTime);
