// The calendar clock, the time zone and dates as text. Frame time is the engine's business.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace base {

using Milliseconds = std::chrono::milliseconds;
using DateTime = std::chrono::sys_time<Milliseconds>;
using Date = std::chrono::sys_days;

struct TimeZone {
    std::string id;  // "Europe/Lisbon"
    std::chrono::seconds offset{};
};

// A zone as a device's setting names it: its id, and its offset from UTC at any instant by its own rules, so that a
// summer-time change moves it.
struct ZoneRules {
    std::string id;
    std::function<std::chrono::seconds(DateTime at)> offsetAt;
};

DateTime UtcNow();
DateTime LocalNow();  // what the wall clock shows
std::int64_t UnixNowMs();
TimeZone LocalTimeZone();               // as it stands now
TimeZone LocalTimeZoneAt(DateTime at);  // as it stands at that instant: a summer-time change between moves the offset

// The first instant after `at` whose local date, in the device's zone, is a later one than `at`'s: the next local
// midnight, by the zone's offsets around it. Where the clocks skip midnight it is the first instant after the gap;
// where midnight comes twice, the first of the two; where the zone skips a whole day, the first instant of the day
// after.
DateTime StartOfNextLocalDay(DateTime at);

// Tests replace the system's clock and zone for the rest of the run.
void SetCalendarClock(std::function<DateTime()> now);
void SetLocalTimeZone(TimeZone zone);  // one offset at every instant
void SetLocalZoneRules(ZoneRules zone);

inline std::int64_t ToUnixMs(DateTime time) {
    return time.time_since_epoch().count();
}
inline DateTime FromUnixMs(std::int64_t ms) {
    return DateTime(Milliseconds(ms));
}
inline Date DateOf(DateTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}
inline double SecondsBetween(DateTime from, DateTime to) {
    return std::chrono::duration<double>(to - from).count();
}

// The pattern knows yyyy, MM, dd, HH, mm, ss and runs of f; anything else stands for itself.
std::string FormatTime(DateTime time, std::string_view pattern);
std::string IsoText(DateTime time);   // "2026-12-26T17:10:00.000Z"
std::string DateText(DateTime time);  // "2026-12-26"

// "yyyy-MM-dd", optionally with "T" or a blank, "HH:mm[:ss[.f...]]" and "Z" or an offset. No zone means UTC.
std::optional<DateTime> ParseTime(std::string_view text);

}  // namespace base
