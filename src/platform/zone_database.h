// The system's database of time zones, read from its compiled files (/usr/share/zoneinfo): a zone's rules by its name,
// as a device's setting names it, giving its offset at any instant, past the last change the file lists too.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/calendar.h"

namespace platform {

// The zone of that name ("Europe/London", "UTC"), or none when the database has no such zone. A name is a path inside
// the database and no other: one that climbs out of it, or leads out of it by a link, or names a file that is not a
// zone's, is none.
std::optional<base::ZoneRules> FindZone(std::string_view name);
std::optional<base::ZoneRules> FindZone(std::string_view name, const std::filesystem::path& database);

}  // namespace platform
