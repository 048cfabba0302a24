#include "core/config/config_events.h"

namespace game {
namespace {

// What a date that cannot be read stands for.
constexpr base::DateTime kEarliest = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

std::chrono::month_day DayOfYear(base::DateTime time) {
    const std::chrono::year_month_day date(base::DateOf(time));
    return date.month() / date.day();
}

}  // namespace

bool ConfigEventsRecord::IsActive() const {
    if (!InUse) return false;
    const base::DateTime start = base::ParseTime(StartDate).value_or(kEarliest);
    const base::DateTime end = base::ParseTime(EndDate).value_or(kEarliest);
    const base::DateTime now = base::LocalNow();
    if (!Repeat) return start <= now && now <= end;

    // The stored days themselves, wherever the player is: only today is read from the local clock.
    const auto first = DayOfYear(start);
    const auto last = DayOfYear(end);
    const auto today = DayOfYear(now);
    const bool crossesNewYear = last < first;
    return crossesNewYear ? today >= first || today <= last : today >= first && today <= last;
}

const ConfigEventsRecord* ConfigEvents::GetConfigByType(EventType type) const {
    const auto found = std::ranges::find(_records, type, &ConfigEventsRecord::Type);
    return found == _records.end() ? nullptr : &*found;
}

}  // namespace game
