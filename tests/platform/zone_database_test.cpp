#include "platform/zone_database.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/calendar.h"
#include "play/temporary_folder.h"

namespace platform {
namespace {

using namespace std::chrono;

minutes OffsetOf(const base::ZoneRules& zone, const char* at) {
    return duration_cast<minutes>(zone.offsetAt(*base::ParseTime(at)));
}

// Each zone's offset at instants on either side of its changes, as the zone's own clocks were set: summer time's
// beginning and end a second before and at the change, a zone half an hour off the hour, one a whole day ahead of
// another, London's years on summer time all year round, and a year far past the last change the file lists, where the
// zone's yearly rule gives it.
TEST(ZoneDatabase, GivesEachZoneItsOffsetAtAnyInstant) {
    const struct {
        const char* zone;
        const char* at;
        minutes offset;
    } cases[] = {
        {"UTC", "2026-06-10T12:00:00Z", 0min},
        {"Europe/London", "2026-03-29T00:59:59Z", 0min},
        {"Europe/London", "2026-03-29T01:00:00Z", 60min},
        {"Europe/London", "2026-10-25T00:59:59Z", 60min},
        {"Europe/London", "2026-10-25T01:00:00Z", 0min},
        {"Europe/London", "1970-01-01T00:00:00Z", 60min},
        {"Europe/London", "2100-07-01T00:00:00Z", 60min},
        {"Europe/London", "2100-12-01T00:00:00Z", 0min},
        {"America/Los_Angeles", "2026-03-08T09:59:59Z", -8h},
        {"America/Los_Angeles", "2026-03-08T10:00:00Z", -7h},
        {"America/Los_Angeles", "2026-11-01T08:59:59Z", -7h},
        {"America/Los_Angeles", "2026-11-01T09:00:00Z", -8h},
        {"America/Los_Angeles", "2099-11-01T09:00:00Z", -8h},
        {"America/Los_Angeles", "2099-10-31T09:00:00Z", -7h},
        {"Asia/Tokyo", "2026-06-10T12:00:00Z", 9h},
        {"Pacific/Kiritimati", "2026-12-31T18:40:00Z", 14h},
        {"Pacific/Kiritimati", "1990-01-01T00:00:00Z", -10h},
        {"Etc/GMT+12", "2026-06-10T12:00:00Z", -12h},
        {"Asia/Kolkata", "2026-06-10T12:00:00Z", 5h + 30min},
        {"America/St_Johns", "2026-01-10T12:00:00Z", -(3h + 30min)},
        {"Australia/Sydney", "2026-04-04T15:59:59Z", 11h},
        {"Australia/Sydney", "2026-04-04T16:00:00Z", 10h},
        {"Australia/Sydney", "2026-10-03T16:00:00Z", 11h},
        {"Australia/Sydney", "2100-01-01T00:00:00Z", 11h},
        {"Australia/Sydney", "2100-06-01T00:00:00Z", 10h},
    };
    for (const auto& [name, at, offset] : cases) {
        const auto zone = FindZone(name);
        ASSERT_TRUE(zone) << name;
        EXPECT_EQ(zone->id, name);
        EXPECT_EQ(OffsetOf(*zone, at), offset) << name << " at " << at;
    }
}

// Names that are no zone of the database: unknown ones, a folder, its own lists, and paths that climb out of it or
// start from the root, which would read any file of the machine.
TEST(ZoneDatabase, KnowsNoNameThatIsNotAZonesFile) {
    for (const char* name :
         {"", "Europe/Nowhere", "Europe", "Europe/", "zone.tab", "tzdata.zi", "../../etc/passwd",
          "Europe/../../../etc/hostname", "/etc/localtime", "/usr/share/zoneinfo/UTC", "Europe//London", "-UTC"}) {
        EXPECT_FALSE(FindZone(name)) << name;
    }
}

// A zone file in the compact form that lists no change at all and leaves every instant to its yearly rule, as a
// database built to be small does; and files cut short or not a zone's at all.
class ZoneFileTest : public testing::Test {
protected:
    // A file of the second form with one offset and no change, its rule after it.
    void WriteRuleOnly(const std::string& name, std::string_view rule, std::int32_t offsetSeconds) {
        std::string file;
        const auto header = [&](char version) {
            file += "TZif";
            file += version;
            file += std::string(15, '\0');
            for (const int count : {0, 0, 0, 0, 1, 4}) file += std::string{'\0', '\0', '\0', static_cast<char>(count)};
        };
        const auto type = [&] {
            for (int shift = 24; shift >= 0; shift -= 8) file += static_cast<char>((offsetSeconds >> shift) & 0xff);
            file += std::string{'\0', '\0'};
            file += std::string("STD", 4);
        };
        header('2');
        type();
        header('2');
        type();
        file += "\n" + std::string(rule) + "\n";
        Write(name, file);
    }

    void Write(const std::string& name, std::string_view bytes) {
        std::ofstream(folder.Path() / name, std::ios::binary) << bytes;
    }

    play::TemporaryFolder folder;
};

// The rule's days by week of the month, by day of the year not counting 29 February (J) and counting it (from 0), its
// times before the day's start and past its end, and summer time all year round.
TEST_F(ZoneFileTest, ARuleAloneGivesSummerTimeEachYearNorthAndSouth) {
    WriteRuleOnly("South", "AEST-10AEDT,M10.1.0,M4.1.0/3", 10 * 3600);
    WriteRuleOnly("North", "<+0330>-3:30<+0430>,J80/0,J264/0", 3 * 3600 + 1800);
    WriteRuleOnly("FromZero", "<+03>-3<+04>,79/0,263/0", 3 * 3600);
    WriteRuleOnly("Early", "<-02>2<-01>,M3.5.0/-1,M10.5.0/0", -2 * 3600);
    WriteRuleOnly("Late", "EET-2EEST,M3.4.4/50,M10.4.4/50", 2 * 3600);
    WriteRuleOnly("Always", "EST5EDT,0/0,J365/25", -5 * 3600);
    WriteRuleOnly("Plain", "<-03>3", -3 * 3600);
    const struct {
        const char* zone;
        const char* at;
        minutes offset;
    } cases[] = {
        {"South", "2026-04-04T15:59:59Z", 11h},        {"South", "2026-04-04T16:00:00Z", 10h},
        {"South", "2026-10-03T15:59:59Z", 10h},        {"South", "2026-10-03T16:00:00Z", 11h},
        {"South", "2026-12-31T23:00:00Z", 11h},        {"North", "2026-03-20T20:29:59Z", 3h + 30min},
        {"North", "2026-03-20T20:30:00Z", 4h + 30min}, {"North", "2026-09-20T19:29:59Z", 4h + 30min},
        {"North", "2026-09-20T19:30:00Z", 3h + 30min}, {"North", "2028-03-20T20:29:59Z", 3h + 30min},
        {"North", "2028-03-20T20:30:00Z", 4h + 30min}, {"FromZero", "2026-03-20T20:59:59Z", 3h},
        {"FromZero", "2026-03-20T21:00:00Z", 4h},      {"FromZero", "2028-03-19T20:59:59Z", 3h},
        {"FromZero", "2028-03-19T21:00:00Z", 4h},      {"FromZero", "2026-09-20T20:00:00Z", 3h},
        {"Early", "2026-03-29T00:59:59Z", -2h},        {"Early", "2026-03-29T01:00:00Z", -1h},
        {"Early", "2026-10-25T00:59:59Z", -1h},        {"Early", "2026-10-25T01:00:00Z", -2h},
        {"Late", "2026-03-27T23:59:59Z", 2h},          {"Late", "2026-03-28T00:00:00Z", 3h},
        {"Late", "2026-10-23T22:59:59Z", 3h},          {"Late", "2026-10-23T23:00:00Z", 2h},
        {"Always", "2026-01-01T04:59:59Z", -4h},       {"Always", "2026-07-01T12:00:00Z", -4h},
        {"Always", "2027-01-01T04:30:00Z", -4h},       {"Plain", "2026-06-10T12:00:00Z", -3h},
    };
    for (const auto& [name, at, offset] : cases) {
        const auto zone = FindZone(name, folder.Path());
        ASSERT_TRUE(zone) << name;
        EXPECT_EQ(OffsetOf(*zone, at), offset) << name << " at " << at;
    }
}

TEST_F(ZoneFileTest, AFileThatIsNoZonesIsNoZone) {
    const std::string whole = [] {
        std::ifstream in("/usr/share/zoneinfo/Europe/London", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    ASSERT_GT(whole.size(), 100u);
    Write("Half", whole.substr(0, whole.size() / 2));
    Write("Header", whole.substr(0, 44));
    Write("Text", "not a zone at all, but long enough to hold a zone file's header and more besides");
    // A header that claims more changes than any file could hold, which is never taken on trust.
    Write("Boastful", std::string("TZif") + std::string(28, '\0') + "\x7f\xff\xff\xff" + std::string(3, '\0') + "\x01" +
                          std::string(3, '\0') + "\x04" + std::string(64, '\0'));
    for (const char* name : {"Half", "Header", "Text", "Boastful"}) EXPECT_FALSE(FindZone(name, folder.Path())) << name;
}

// A zone may be a link to another zone of the database, but a link or a folder that leads out of it is no zone, even
// to a zone's file: the database reads nothing but its own.
TEST_F(ZoneFileTest, ALinkOutOfTheDatabaseIsNoZone) {
    play::TemporaryFolder outside;
    WriteRuleOnly("Real", "<+05>-5", 5 * 3600);
    std::filesystem::copy_file(folder.Path() / "Real", outside.Path() / "Real");
    std::filesystem::create_directory(folder.Path() / "Area");
    std::filesystem::create_symlink("../Real", folder.Path() / "Area" / "Alias");
    std::filesystem::create_symlink(outside.Path() / "Real", folder.Path() / "Away");
    std::filesystem::create_directory_symlink(outside.Path(), folder.Path() / "Abroad");
    for (const char* name : {"Real", "Area/Alias"}) {
        const auto zone = FindZone(name, folder.Path());
        ASSERT_TRUE(zone) << name;
        EXPECT_EQ(OffsetOf(*zone, "2026-06-10T12:00:00Z"), 5h) << name;
    }
    for (const char* name : {"Away", "Abroad/Real"}) EXPECT_FALSE(FindZone(name, folder.Path())) << name;
}

}  // namespace
}  // namespace platform
