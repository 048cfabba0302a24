#include "core/config/config_events.h"

namespace game {
namespace {

std::chrono::month_day DayOfYear(base::DateTime time) {
    const std::chrono::year_month_day date(base::DateOf(time));
    return date.month() / date.day();
}

}  // namespace

bool ConfigEventsRecord::IsActive() const {
    const auto start = base::ParseTime(StartDate);
    const auto end = base::ParseTime(EndDate);
    if (!InUse || !start || !end) return false;
    const base::DateTime now = base::LocalNow();
    if (!Repeat) return *start <= now && now <= *end;

    const auto first = DayOfYear(*start + base::LocalTimeZone().offset);
    const auto last = DayOfYear(*end + base::LocalTimeZone().offset);
    const auto today = DayOfYear(now);
    const bool crossesNewYear = last < first;
    return crossesNewYear ? today >= first || today <= last : today >= first && today <= last;
}

const ConfigEventsRecord* ConfigEvents::GetConfigByType(EventType type) const {
    const auto found = std::ranges::find(_records, type, &ConfigEventsRecord::Type);
    return found == _records.end() ? nullptr : &*found;
}

}  // namespace game
