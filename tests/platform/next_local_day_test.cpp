// Where the next local day begins, in every zone of the system's database, on the days around each change of its
// offset: summer time beginning and ending, midnights skipped and doubled, changes at 00:00, 01:00 and 02:00, zones
// half an hour and three quarters off the hour, and the days a zone moved across the date line. What is expected comes
// from the zone's own offsets alone: the instant before the day's end is still the day's date, the end is a later one,
// and no change of offset in between carried the wall clock past midnight before it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "base/calendar.h"
#include "base/global.h"
#include "platform/zone_database.h"

namespace platform {
namespace {

using namespace std::chrono;
using base::DateTime;

constexpr std::string_view kDatabase = "/usr/share/zoneinfo";
constexpr base::Milliseconds kMs{1};

class NextLocalDayTest : public testing::Test {
protected:
    ~NextLocalDayTest() override { base::ResetGlobals(); }
};

// As text ("2027-09-05"), which orders as the dates do and reads plainly where a check fails.
std::string LocalDate(const base::ZoneRules& zone, DateTime at) {
    return base::DateText(at + zone.offsetAt(at));
}

// The instants from `from` to `to` where the zone's offset changes: the offset is looked at every six hours, and each
// change found pinned down to the millisecond. No zone changes its offset twice within six hours.
std::vector<DateTime> ChangesOf(const base::ZoneRules& zone, DateTime from, DateTime to) {
    std::vector<DateTime> changes;
    seconds offset = zone.offsetAt(from);
    for (DateTime at = from; at < to;) {
        const DateTime next = at + hours(6);
        if (const seconds then = zone.offsetAt(next); then != offset) {
            DateTime same = at, other = next;
            while (other - same > kMs) {
                const DateTime middle = same + (other - same) / 2;
                (zone.offsetAt(middle) == offset ? same : other) = middle;
            }
            changes.push_back(other);
            offset = then;
        }
        at = next;
    }
    return changes;
}

// Each zone file once: the database's own copies (posix/, right/) and the links to a zone are that zone again.
std::vector<std::string> ZoneNames() {
    std::vector<std::string> names;
    std::set<std::filesystem::path> seen;
    for (auto entry = std::filesystem::recursive_directory_iterator(kDatabase);
         entry != std::filesystem::recursive_directory_iterator(); ++entry) {
        const std::string name = entry->path().lexically_relative(kDatabase).string();
        if (entry->is_directory() && (name == "posix" || name == "right")) entry.disable_recursion_pending();
        if (!entry->is_regular_file() || !seen.insert(std::filesystem::canonical(entry->path())).second) continue;
        if (FindZone(name)) names.push_back(name);
    }
    return names;
}

TEST_F(NextLocalDayTest, BeginsAtTheFirstInstantOfTheNextLocalDateInEveryZone) {
    const DateTime from = base::Date(year(2009) / 1 / 1);
    const DateTime to = base::Date(year(2032) / 1 / 1);
    const std::vector<std::string> names = ZoneNames();
    ASSERT_GT(names.size(), 300u) << "the system's zone database";
    int skipped = 0, doubled = 0, dayLost = 0, offTheHour = 0;
    std::set<int> changeHours;  // the local hour, on the offset before, at which a change came
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const base::ZoneRules zone = *FindZone(name);
        base::SetLocalZoneRules(zone);
        const std::vector<DateTime> changes = ChangesOf(zone, from, to);
        for (const DateTime change : changes) {
            const DateTime before = change - kMs;
            const seconds was = zone.offsetAt(before), is = zone.offsetAt(change);
            const DateTime wallWas = change + was, wallIs = change + is;  // the wall clock at the change, then and now
            changeHours.insert(static_cast<int>(floor<hours>(wallWas - base::DateOf(wallWas)).count()));
            const base::Date dateWas = base::DateOf(wallWas - kMs), dateIs = base::DateOf(wallIs);
            skipped += dateIs > dateWas && wallIs > DateTime(dateIs);
            dayLost += dateIs > dateWas + days(1);
            // The wall clock put back to, or before, the midnight that began the date it showed just before.
            doubled += is < was && wallIs <= DateTime(dateWas);
            offTheHour += duration_cast<minutes>(is).count() % 60 != 0;

            std::vector<DateTime> instants = {before, change, change + kMs};
            for (DateTime at = change - days(2); at < change + days(2); at += hours(3)) instants.push_back(at);
            for (const DateTime at : instants) {
                const DateTime end = base::StartOfNextLocalDay(at);
                const std::string today = LocalDate(zone, at);
                ASSERT_GT(base::ToUnixMs(end), base::ToUnixMs(at)) << base::IsoText(at);
                ASSERT_EQ(LocalDate(zone, end - kMs), today) << "the day ends early, from " << base::IsoText(at);
                ASSERT_GT(LocalDate(zone, end), today) << "the day runs on, from " << base::IsoText(at);
                // Within a stretch of one offset the wall clock runs on with the instants: the stretches that end
                // before the day's end never reached the next date.
                for (auto c = std::ranges::upper_bound(changes, at); c != changes.end() && *c < end; ++c)
                    ASSERT_EQ(LocalDate(zone, *c - kMs), today)
                        << "a later date came first, before " << base::IsoText(*c) << ", from " << base::IsoText(at);
            }
        }
    }
    // What the database held over those years, so that each kind of day was met.
    EXPECT_GT(skipped, 0) << "midnights skipped";
    EXPECT_GT(doubled, 0) << "midnights that came twice";
    EXPECT_GT(dayLost, 0) << "days lost across the date line";
    EXPECT_GT(offTheHour, 0) << "offsets off the hour";
    for (const int hour : {0, 1, 2}) EXPECT_TRUE(changeHours.contains(hour)) << "changes at " << hour << ":00";
}

}  // namespace
}  // namespace platform
