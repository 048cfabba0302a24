/*
 * Tells the time and the local zone, finds the next local day, and turns instants into text and
 * back. The current time comes from UtcNow and offsets from LocalTimeZoneAt; both look first at
 * one shared Overrides, so a replaced clock or zone reaches the functions built on them too. Text
 * is written by FormatTime and read by ParseTime, whose scanner goes through it once and gathers
 * failures in a flag that is judged at the end.
 */
#include "base/calendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "base/global.h"
#include "base/strings.h"

namespace base {
namespace {

using namespace std::chrono;

// An empty function or an unset zone means that the system's own is used.
struct Overrides {
    std::function<DateTime()> now;
    std::optional<ZoneRules> zone;
};

std::string SystemZoneId() {
    constexpr std::string_view kDatabase = "zoneinfo/";
    const char* variable = std::getenv("TZ");
    // Steps over one leading colon, so ":Europe/Lisbon" gives "Europe/Lisbon".
    if (variable && *variable) return variable + (*variable == ':');
    std::error_code error;
    // A link to "/usr/share/zoneinfo/Europe/Lisbon" gives "Europe/Lisbon". If it cannot be read
    // the path is empty, the search fails and the id is "UTC".
    const std::string link = std::filesystem::read_symlink("/etc/localtime", error).string();
    const size_t at = link.find(kDatabase);
    return at == std::string::npos ? "UTC" : link.substr(at + kDatabase.size());
}

// Takes a time text apart from the front, and remembers whether anything was amiss.
struct TimeScanner {
    bool Skip(char c) {
        if (!rest.starts_with(c)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // A mismatch is only noted and the scan goes on. Once false, ok stays false.
    void Expect(char c) { ok &= Skip(c); }
    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

    // Wants exactly that many digits: "7:" read as two leaves one over and fails. Zero passes
    // here, so a month or day of 00 is left for ParseTime's date check.
    int Number(int digits, int max) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1)) value = value * 10 + (rest[0] - '0');
        ok &= digits == 0 && value <= max;
        return value;
    }

    Milliseconds TimeOfDay() {
        Milliseconds time = hours(Number(2, 23));
        Expect(':');
        time += minutes(Number(2, 59));
        if (!Skip(':')) return time;
        time += seconds(Number(2, 59));
        if (!Skip('.')) return time;
        ok &= AtDigit();
        // ".5" adds 500 ms. In ".1239" the weights run 100, 10, 1, 0, so the result is 123 ms and
        // further digits are dropped without rounding.
        for (int weight = 100; AtDigit(); weight /= 10) time += Milliseconds(Number(1, 9) * weight);
        return time;
    }

    minutes ZoneOffset() {
        if (rest.empty() || Skip('Z')) return {};
        const bool west = Skip('-');
        if (!west) Expect('+');
        minutes offset = hours(Number(2, 23));
        // The colon may be left out: "+05:30" and "+0530" both give 330 minutes, and "+05" gives
        // 300.
        if (Skip(':') || AtDigit()) offset += minutes(Number(2, 59));
        return west ? -offset : offset;
    }

    std::string_view rest;
    bool ok = true;
};

}  // namespace

DateTime UtcNow() {
    const auto& now = Global<Overrides>().now;
    return now ? now() : floor<Milliseconds>(system_clock::now());
}

DateTime LocalNow() {
    return UtcNow() + LocalTimeZone().offset;
}

std::int64_t UnixNowMs() {
    return ToUnixMs(UtcNow());
}

TimeZone LocalTimeZone() {
    return LocalTimeZoneAt(UtcNow());
}

TimeZone LocalTimeZoneAt(DateTime at) {
    if (const auto& zone = Global<Overrides>().zone) return {zone->id, zone->offsetAt(at)};
    // Rounds down, where a plain cast would round towards zero: 1 ms before 1970 belongs to second
    // -1, not 0.
    const std::time_t time = floor<seconds>(at).time_since_epoch().count();
    const std::tm* local = std::localtime(&time);
    return {SystemZoneId(), seconds(local ? local->tm_gmtoff : 0)};
}

DateTime StartOfNextLocalDay(DateTime at) {
    const auto offsetAt = [](DateTime instant) { return LocalTimeZoneAt(instant).offset; };
    // A wall-clock reading held in a DateTime; it becomes an instant only once an offset is taken
    // from it. With +1 h and `at` 22:30Z, the wall shows 23:30 and midnight is reached at 23:00Z.
    const DateTime midnight = DateOf(at + offsetAt(at)) + days(1);  // told on the wall clock
    // Walk the offsets from `at` on: in a stretch of one offset the wall clock runs with the instants, so the stretch
    // reaches midnight where midnight less its offset falls inside it, or at its very start where a change of offset
    // carried the wall clock past midnight. A change is looked for every half hour and pinned down to the millisecond;
    // no zone changes its offset twice within one.
    constexpr Milliseconds kLook = minutes(30);
    DateTime from = at;
    for (;;) {
        const seconds offset = offsetAt(from);
        const DateTime reached = midnight - offset;
        // Cannot hold on the first pass. If the offset goes from 0 to +1 h at 00:00Z, the second
        // pass starts there with `reached` at 23:00Z, so 00:00Z is returned, when the wall shows
        // 01:00.
        if (reached <= from) return from;
        DateTime same = from;  // the last instant known to have this offset
        DateTime next = reached;
        // The bound runs one step beyond `reached` and the probe is capped, so the last probe
        // falls exactly on `reached`.
        for (DateTime look = from + kLook; look < reached + kLook; look += kLook) {
            const DateTime probe = std::min(look, reached);
            if (offsetAt(probe) == offset) {
                same = probe;
                continue;
            }
            next = probe;
            break;
        }
        // A change first seen at `reached` also leaves `next` there, so the offset is asked again
        // to tell the two cases apart.
        if (next == reached && offsetAt(reached) == offset) return reached;
        // `same` keeps the old offset and `next` has another one throughout, so the halving ends
        // with them 1 ms apart.
        while (next - same > Milliseconds(1)) {
            const DateTime middle = same + (next - same) / 2;
            (offsetAt(middle) == offset ? same : next) = middle;
        }
        from = next;  // the first instant of the next offset
    }
}

void SetCalendarClock(std::function<DateTime()> now) {
    Global<Overrides>().now = std::move(now);
}

void SetLocalTimeZone(TimeZone zone) {
    Global<Overrides>().zone = ZoneRules{zone.id, [offset = zone.offset](DateTime) { return offset; }};
}

void SetLocalZoneRules(ZoneRules zone) {
    Global<Overrides>().zone = std::move(zone);
}

std::string FormatTime(DateTime time, std::string_view pattern) {
    const year_month_day date(DateOf(time));
    const hh_mm_ss clock(time - DateOf(time));
    const std::pair<std::string_view, std::int64_t> fields[] = {
        {"yyyy", static_cast<int>(date.year())},   {"MM", static_cast<unsigned>(date.month())},
        {"dd", static_cast<unsigned>(date.day())}, {"HH", clock.hours().count()},
        {"mm", clock.minutes().count()},           {"ss", clock.seconds().count()},
    };
    std::string text(pattern);
    // The token's length is the width, so year 7 becomes "0007". Values go in as digits, which no
    // later token can match.
    for (const auto& [token, value] : fields)
        text = ReplaceAll(text, token, fmt::format("{:0{}}", value, token.size()));

    const std::string fraction = fmt::format("{:03}", clock.subseconds().count());
    size_t digit = 0;
    for (char& c : text) {
        // Counts the place within a run of f: at 45 ms "fff" gives "045", and a fourth f gives
        // '0'.
        digit = c == 'f' ? digit + 1 : 0;
        if (digit > 0) c = digit <= fraction.size() ? fraction[digit - 1] : '0';
    }
    return text;
}

std::string IsoText(DateTime time) {
    return FormatTime(time, "yyyy-MM-ddTHH:mm:ss.fffZ");
}

std::string DateText(DateTime time) {
    return FormatTime(time, "yyyy-MM-dd");
}

std::optional<DateTime> ParseTime(std::string_view text) {
    TimeScanner scanner{Trim(text)};
    const year y(scanner.Number(4, 9999));
    scanner.Expect('-');
    const month m(scanner.Number(2, 12));
    scanner.Expect('-');
    const year_month_day date(y, m, day(scanner.Number(2, 31)));
    Milliseconds time{};
    if (scanner.Skip('T') || scanner.Skip(' ')) time = scanner.TimeOfDay();
    // Local time less its offset is UTC. "00:30+01:00" makes this -30 minutes, which rightly falls
    // on the day before.
    time -= scanner.ZoneOffset();
    // Text left over fails the whole, as does a date that does not exist, such as 30 February.
    if (!scanner.ok || !scanner.rest.empty() || !date.ok()) return std::nullopt;
    return Date(date) + time;
}

}  // namespace base
