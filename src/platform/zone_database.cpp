#include "platform/zone_database.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono;

constexpr std::string_view kDatabase = "/usr/share/zoneinfo";
constexpr std::size_t kHeaderBytes = 44;

// A name of the database: its own letters only, no part that climbs out, none that starts from the root.
bool IsZoneName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.front() == '/' || name.back() == '/') return false;
    const bool letters = std::ranges::all_of(name, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '_' ||
               c == '-' || c == '+';
    });
    return letters && name.find("//") == std::string_view::npos && !name.starts_with("-") &&
           name.find("/-") == std::string_view::npos;
}

// The rule that a zone file ends with, for every instant after its last listed change: standard time, and summer time
// between two days of each year ("GMT0BST,M3.5.0/1,M10.5.0").
class YearlyRule {
public:
    // False for a text that is not such a rule; an empty one is no rule.
    bool Parse(std::string_view text) {
        _text = text;
        if (_text.empty()) return false;
        if (!SkipName()) return false;
        const auto standard = Offset();
        if (!standard) return false;
        _standard = -*standard;
        if (_text.empty()) return true;
        if (!SkipName()) return false;
        _summer = _standard + hours(1);
        if (!_text.empty() && _text.front() != ',') {
            const auto summer = Offset();
            if (!summer) return false;
            _summer = -*summer;
        }
        if (_text.empty()) _text = ",M3.2.0,M11.1.0";  // the rule's own default
        if (!Skip(',') || !Day(_start) || !Skip(',') || !Day(_end)) return false;
        _hasSummer = true;
        return _text.empty();
    }

    seconds OffsetAt(base::DateTime at) const {
        if (!_hasSummer) return _standard;
        const auto instant = floor<seconds>(at);
        const year y = year_month_day(floor<days>(instant + _standard)).year();
        const sys_seconds begins = _start.At(y) - _standard;  // told in the standard time then in force
        const sys_seconds ends = _end.At(y) - _summer;
        const bool summer =
            begins < ends ? (instant >= begins && instant < ends) : (instant < ends || instant >= begins);
        return summer ? _summer : _standard;
    }

private:
    struct ChangeDay {
        enum class Kind { Julian, DayOfYear, WeekOfMonth } kind = Kind::WeekOfMonth;
        int month = 0, week = 0, weekday = 0, day = 0;
        seconds time = hours(2);

        // The local time of the change in year `y`, as a UTC time on its own.
        sys_seconds At(year y) const {
            sys_days date;
            switch (kind) {
                case Kind::Julian:  // 1 to 365, never counting 29 February
                    date = sys_days(y / January / 1) + days(day - 1 + (y.is_leap() && day >= 60 ? 1 : 0));
                    break;
                case Kind::DayOfYear: date = sys_days(y / January / 1) + days(day); break;
                case Kind::WeekOfMonth: {
                    const sys_days first = y / std::chrono::month(static_cast<unsigned>(month)) / 1;
                    const int from = static_cast<int>(std::chrono::weekday(first).c_encoding());
                    date = first + days((weekday - from + 7) % 7 + 7 * (week - 1));
                    while (year_month_day(date).month() != std::chrono::month(static_cast<unsigned>(month)))
                        date -= days(7);
                    break;
                }
            }
            return date + time;
        }
    };

    bool Skip(char c) {
        if (_text.empty() || _text.front() != c) return false;
        _text.remove_prefix(1);
        return true;
    }

    std::optional<int> Number(int most) {
        int value = 0;
        std::size_t digits = 0;
        for (; digits < _text.size() && _text[digits] >= '0' && _text[digits] <= '9'; ++digits) {
            value = value * 10 + (_text[digits] - '0');
            if (value > most) return std::nullopt;
        }
        if (digits == 0) return std::nullopt;
        _text.remove_prefix(digits);
        return value;
    }

    // "GMT", or "<+14>" for a name with signs or digits.
    bool SkipName() {
        if (Skip('<')) {
            const std::size_t end = _text.find('>');
            if (end == std::string_view::npos || end == 0) return false;
            _text.remove_prefix(end + 1);
            return true;
        }
        std::size_t length = 0;
        while (length < _text.size() &&
               ((_text[length] >= 'A' && _text[length] <= 'Z') || (_text[length] >= 'a' && _text[length] <= 'z')))
            ++length;
        if (length < 3) return false;
        _text.remove_prefix(length);
        return true;
    }

    // "[+-]hh[:mm[:ss]]", as far west of UTC as it is; a change's time may run to 167 hours.
    std::optional<seconds> Offset(int mostHours = 24) {
        const bool negative = Skip('-');
        if (!negative) Skip('+');
        const auto h = Number(mostHours);
        if (!h) return std::nullopt;
        seconds offset = hours(*h);
        for (const seconds unit : {seconds(minutes(1)), seconds(1)}) {
            if (!Skip(':')) break;
            const auto part = Number(59);
            if (!part) return std::nullopt;
            offset += *part * unit;
        }
        return negative ? -offset : offset;
    }

    // "Mm.w.d", "Jn" or "n", and "/time" after it.
    bool Day(ChangeDay& change) {
        if (Skip('M')) {
            const auto m = Number(12);
            if (!m || *m < 1 || !Skip('.')) return false;
            const auto w = Number(5);
            if (!w || *w < 1 || !Skip('.')) return false;
            const auto d = Number(6);
            if (!d) return false;
            change = {.kind = ChangeDay::Kind::WeekOfMonth, .month = *m, .week = *w, .weekday = *d};
        } else if (Skip('J')) {
            const auto n = Number(365);
            if (!n || *n < 1) return false;
            change = {.kind = ChangeDay::Kind::Julian, .day = *n};
        } else {
            const auto n = Number(365);
            if (!n) return false;
            change = {.kind = ChangeDay::Kind::DayOfYear, .day = *n};
        }
        if (Skip('/')) {
            const auto time = Offset(167);
            if (!time) return false;
            change.time = *time;
        }
        return true;
    }

    std::string_view _text;
    seconds _standard{}, _summer{};
    ChangeDay _start, _end;
    bool _hasSummer = false;
};

// What a zone file lists: the instants at which its offset changed, the offset from each on, and the yearly rule
// for every instant after the last.
struct Zone {
    std::vector<std::int64_t> changes;  // Unix seconds, ascending
    std::vector<seconds> offsets;       // from each change on
    seconds before{};                   // before the first change
    std::optional<YearlyRule> rule;

    seconds OffsetAt(base::DateTime at) const {
        const std::int64_t instant = floor<seconds>(at).time_since_epoch().count();
        const auto after = std::ranges::upper_bound(changes, instant);
        if (after == changes.end() && rule) return rule->OffsetAt(at);
        return after == changes.begin() ? before : offsets[std::distance(changes.begin(), after) - 1];
    }
};

// Reads big-endian numbers from the file's bytes, and remembers whether it ran past their end.
struct Reader {
    std::int64_t Signed(std::size_t bytes) {
        if (at + bytes > data.size()) {
            ok = false;
            return 0;
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i) value = value << 8 | static_cast<unsigned char>(data[at + i]);
        at += bytes;
        const unsigned spare = 64 - 8 * static_cast<unsigned>(bytes);
        return static_cast<std::int64_t>(value << spare) >> spare;
    }

    std::string_view data;
    std::size_t at = 0;
    bool ok = true;
};

struct Counts {
    std::int64_t utc, standard, leaps, changes, types, letters;
};

std::optional<Counts> ReadHeader(Reader& in) {
    if (in.at > in.data.size() || in.data.substr(in.at, 4) != "TZif") return std::nullopt;
    in.at += 20;
    Counts counts{};
    for (std::int64_t* count :
         {&counts.utc, &counts.standard, &counts.leaps, &counts.changes, &counts.types, &counts.letters})
        *count = in.Signed(4);
    if (!in.ok || counts.types < 1 || counts.types > 256 || counts.changes < 0 || counts.leaps < 0 ||
        counts.letters < 0 || counts.utc < 0 || counts.standard < 0)
        return std::nullopt;
    // A listing longer than the bytes left is no zone's: its counts are never taken on trust.
    const std::int64_t left = static_cast<std::int64_t>(in.data.size() - in.at);
    for (const std::int64_t count : {counts.changes, counts.leaps, counts.letters, counts.utc, counts.standard})
        if (count > left) return std::nullopt;
    return counts;
}

std::optional<Zone> ParseZone(std::string_view data) {
    Reader in{data};
    auto counts = ReadHeader(in);
    if (!counts) return std::nullopt;
    std::size_t timeBytes = 4;
    if (data.size() > 4 && data[4] >= '2') {  // the 64-bit listing follows the first, which is skipped
        in.at += counts->changes * 5 + counts->types * 6 + counts->letters + counts->leaps * 8 + counts->standard +
                 counts->utc;
        counts = ReadHeader(in);
        if (!counts) return std::nullopt;
        timeBytes = 8;
    }
    Zone zone;
    std::vector<int> typeOfChange;
    for (std::int64_t i = 0; i < counts->changes; ++i) zone.changes.push_back(in.Signed(timeBytes));
    for (std::int64_t i = 0; i < counts->changes; ++i) typeOfChange.push_back(static_cast<int>(in.Signed(1) & 0xff));
    std::vector<seconds> typeOffsets;
    for (std::int64_t i = 0; i < counts->types; ++i) {
        typeOffsets.push_back(seconds(in.Signed(4)));
        in.at += 2;  // whether it is summer time, and its name's place
    }
    if (!in.ok || !std::ranges::is_sorted(zone.changes)) return std::nullopt;
    for (const int type : typeOfChange) {
        if (type >= counts->types) return std::nullopt;
        zone.offsets.push_back(typeOffsets[type]);
    }
    zone.before = typeOffsets[0];
    in.at += counts->letters + counts->leaps * (timeBytes + 4) + counts->standard + counts->utc;
    if (timeBytes == 8 && in.at < data.size() && data[in.at] == '\n') {
        const std::size_t end = data.find('\n', in.at + 1);
        YearlyRule rule;
        if (end != std::string_view::npos && rule.Parse(data.substr(in.at + 1, end - in.at - 1))) zone.rule = rule;
    }
    return zone;
}

}  // namespace

std::optional<base::ZoneRules> FindZone(std::string_view name) {
    return FindZone(name, kDatabase);
}

std::optional<base::ZoneRules> FindZone(std::string_view name, const std::filesystem::path& database) {
    if (!IsZoneName(name)) return std::nullopt;
    std::error_code error;
    // A zone may be a link to another of the database, never to a file outside it ("localtime" is the machine's own).
    const std::filesystem::path root = std::filesystem::canonical(database, error);
    if (error) return std::nullopt;
    const std::filesystem::path file = std::filesystem::canonical(root / name, error);
    if (error || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
    if (std::ranges::mismatch(root, file).in1 != root.end()) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string data;
    constexpr std::size_t kMostBytes = 1 << 20;
    data.resize(kMostBytes);
    in.read(data.data(), kMostBytes);
    data.resize(static_cast<std::size_t>(in.gcount()));
    if (data.size() < kHeaderBytes) return std::nullopt;
    auto zone = ParseZone(data);
    if (!zone) return std::nullopt;
    return base::ZoneRules{std::string(name), [zone = std::make_shared<const Zone>(std::move(*zone))](
                                                  base::DateTime at) { return zone->OffsetAt(at); }};
}

}  // namespace platform
