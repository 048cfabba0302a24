#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "base/calendar.h"
#include "base/math.h"
#include "base/random.h"
#include "base/strings.h"
#include "base/wait_clock.h"

namespace base {
namespace {

TEST(Rounding, HalvesGoWhereTheNameSays) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(-3.5), -4);
    EXPECT_EQ(RoundHalfAway(2.5), 3);
    EXPECT_EQ(RoundHalfAway(-0.5), -1);
    EXPECT_EQ(RoundHalfEven(1e30), INT32_MAX);
}

TEST(Parsing, TakesWholeNumbersOnly) {
    EXPECT_EQ(ParseFloat(" 0.99 "), 0.99f);
    for (const char* bad : {"", "0,99", "12x", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
}

TEST(Random, CoversItsRangeAndNoMore) {
    RandomGenerator random(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Int(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.Int(5, 5), 5);
}

TEST(Calendar, AWaitTheClockWentBackOnStartsAgainAtItsOwnLength) {
    constexpr std::int64_t kHour = 3'600'000, kDay = 24 * kHour;
    const std::int64_t end = 10 * kDay + kHour;  // an hour's wait, seen from its start
    EXPECT_EQ(WaitEndSeenAt(end, kHour, 10 * kDay), end);
    EXPECT_EQ(WaitEndSeenAt(end, kHour, 10 * kDay + 59 * 60'000), end);
    EXPECT_EQ(WaitEndSeenAt(end, kHour, 11 * kDay), end);              // past its end: due
    EXPECT_EQ(WaitEndSeenAt(end, kHour, 9 * kDay), 9 * kDay + kHour);  // a day back: an hour from now
    EXPECT_EQ(WaitEndSeenAt(end, kHour, 10 * kDay - 1), 10 * kDay - 1 + kHour);
}

// A wait over at the last look, before this launch, stays over however the clock stands now; one begun in this launch
// is judged by this launch's clock alone, even where the last look was made with the clock ahead of it. The launch
// starts at day 10; an hour's wait is to end at `end`, and the last look was at `lastLook`.
TEST(Calendar, AWaitOverAtTheLastLookStaysOver) {
    constexpr std::int64_t kHour = 3'600'000, kDay = 24 * kHour, kStart = 10 * kDay;
    struct Case {
        const char* what;
        std::int64_t end, lastLook, now, seen;
    };
    const Case cases[] = {
        {"over at the look, the clock an hour back", kStart - kHour / 2, kStart, kStart - kHour, kStart - kHour},
        {"over at the look, a year back", kStart + 300 * kDay, kStart + 301 * kDay, kStart, kStart},
        {"over at the look, the clock right", kStart - kHour / 2, kStart, kStart + 1, kStart - kHour / 2},
        {"counting at the look, a day back", kStart + kHour / 2, kStart, kStart - kDay, kStart - kDay + kHour},
        {"counting at the look, an hour back", kStart + kHour / 2, kStart, kStart - kHour / 2, kStart + kHour / 2},
        {"begun now, the look made a year ahead", kStart + kHour, kStart + 365 * kDay, kStart, kStart + kHour},
        {"begun now and over, the look a year ahead", kStart + kHour, kStart + 365 * kDay, kStart + 2 * kHour,
         kStart + kHour},
    };
    for (const Case& each : cases) {
        const WaitLook look{.lastLookMs = each.lastLook, .launchStartMs = kStart};
        EXPECT_EQ(WaitEndSeenAt(each.end, kHour, each.now, look), each.seen) << each.what;
    }
    EXPECT_EQ(WaitEndSeenAt(kStart - kHour / 2, kHour, kStart - kHour, WaitLook{}), kStart - kHour / 2)
        << "no look: an end within its length of now stands";
}

TEST(Calendar, ACountDownShowsItsHoursWhereThereAreAny) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {245'999, "04:05"},       {3'599'999, "59:59"}, {3'600'000, "1:00:00"}, {7'195'000, "1:59:55"},
        {90'061'000, "25:01:01"}, {0, "00:00"},         {-5000, "00:00"},
    };
    for (const auto& [ms, text] : cases) EXPECT_EQ(CountDownText(ms), text) << ms;
}

// The calendar set on or back while the game runs moves no wait; the time that passes does, and a new launch takes the
// calendar's time afresh.
TEST(Calendar, TheWaitClockCountsTheTimeThatPassesNotTheCalendarsJumps) {
    std::int64_t calendar = 1'800'000'000'000;
    std::int64_t boot = 5'000;
    SetCalendarClock([&] { return FromUnixMs(calendar); });
    SetBootClock([&] { return boot; });
    StartWaitClock();
    for (const std::int64_t jump : {-3'600'000LL, +3'600'000LL, -86'400'000LL * 365, +86'400'000LL}) {
        const std::int64_t before = WaitNowMs();
        calendar += jump;
        EXPECT_EQ(WaitNowMs(), before) << jump;
        boot += 1'500;
        calendar += 1'500;
        EXPECT_EQ(WaitNowMs(), before + 1'500) << jump;
    }
    StartWaitClock();
    EXPECT_EQ(WaitNowMs(), calendar);
    SetBootClock({});
    EXPECT_EQ(WaitNowMs(), calendar);  // no boot clock: the calendar's own
    SetCalendarClock({});
}

// With no zone set by a test, the zone is the device's own, and its offset is the one in force at the instant asked
// for, not the one in force now: the night summer time begins or ends, midnight lies an hour from where it stood.
TEST(Calendar, TheDevicesOwnZoneGivesTheOffsetInForceAtTheInstantAskedFor) {
    using std::chrono::hours, std::chrono::minutes, std::chrono::seconds;
    struct Case {
        const char* zone;
        const char* at;
        seconds offset;
    };
    const Case cases[] = {
        {"Europe/London", "2026-03-29T00:59:59Z", seconds(0)},  // the last second before the clocks go forward
        {"Europe/London", "2026-03-29T01:00:00Z", hours(1)},
        {"Europe/London", "2026-10-25T00:59:59Z", hours(1)},  // the last second before they go back
        {"Europe/London", "2026-10-25T01:00:00Z", seconds(0)},
        {"Australia/Sydney", "2026-01-15T12:00:00Z", hours(11)},  // summer in the south
        {"Australia/Sydney", "2026-07-15T12:00:00Z", hours(10)},
        {"Pacific/Chatham", "2026-01-15T12:00:00Z", hours(13) + minutes(45)},
        {"Pacific/Chatham", "2026-07-15T12:00:00Z", hours(12) + minutes(45)},
        {":America/New_York", "2026-03-08T06:59:59Z", hours(-5)},
        {":America/New_York", "2026-03-08T07:00:00Z", hours(-4)},
    };
    for (const Case& each : cases) {
        setenv("TZ", each.zone, 1);
        tzset();
        const TimeZone zone = LocalTimeZoneAt(ParseTime(each.at).value());
        EXPECT_EQ(zone.offset, each.offset) << each.zone << " at " << each.at;
        EXPECT_EQ(zone.id, std::string_view(each.zone).substr(each.zone[0] == ':')) << each.zone;
    }
    unsetenv("TZ");
    tzset();
}

TEST(Calendar, ReadsTheWireFormats) {
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29", "2024-02-29T00:00:00.000Z"},
        {"2026-12-26 17:10:05.5", "2026-12-26T17:10:05.500Z"},
        {"2026-01-01T03:00:00.1234567+07:00", "2025-12-31T20:00:00.123Z"},
    };
    for (const auto& [text, iso] : cases) EXPECT_EQ(IsoText(ParseTime(text).value()), iso);
    for (const char* bad : {"", "2026-02-30", "2026-1-1", "2026-01-01T25:00", "2026-01-01x"}) {
        EXPECT_FALSE(ParseTime(bad)) << bad;
    }
    EXPECT_EQ(FormatTime(FromUnixMs(61'250), "mm:ss.fffffff"), "01:01.2500000");
}

}  // namespace
}  // namespace base
