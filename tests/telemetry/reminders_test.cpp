// The reminders follow the remote switch, and the desktop shows one that fell due once, in the game.
#include "base/files.h"
#include "base/json.h"
#include "base/strings.h"
#include "platform/device.h"
#include "store/device/app_meta_store.h"
#include "store/logic/notification_schedule_time.h"
#include "store/user/snapshot_store.h"
#include "store/user/user_rows.h"
#include "support/game_test.h"
#include "telemetry/reminders/local_notification_manager.h"
#include "telemetry/remote_config_manager.h"

namespace game {
namespace {

using namespace std::chrono_literals;
namespace Reminders = BrekLocalNotificationManager;

class RemindersTest : public support::GameTest {
protected:
    RemindersTest() {
        now = *base::ParseTime("2026-06-10T03:00:00Z");  // 10:00 at UTC+7
        BeforeEachStart([] { base::SetLocalTimeZone({.id = "Asia/Bangkok", .offset = 7h}); });
    }

    void SignInAndSwitch(bool on) {
        Play("given level=3 away=0\nuntil MainMenu 60\ngone PopupLoading 30");
        Switch(on);
    }
    void Switch(bool on) {
        base::ReplaceFile(platform::Device().dataFolder / "remote_config.json",
                          fmt::format(R"({{"enable_local_push_notice": "{}"}})", on));
        BrekRemoteConfigManager::Instance()->FectchDataAsync();
        Frames(5);
    }

    struct Reminder {
        int id = 0;
        std::string title;
        std::string body;
        std::int64_t fireLocalMs = 0;
        std::string channelId;
        FIELDS(id, title, body, fireLocalMs, channelId);
    };
    struct Schedule {
        std::vector<Reminder> scheduled;
        FIELDS(scheduled);
    };
    static std::vector<Reminder> Scheduled() {
        const auto text = base::ReadFile(platform::Device().dataFolder / "reminders.json");
        return text ? base::FromJsonText<Schedule>(*text).scheduled : std::vector<Reminder>{};
    }
};

TEST_F(RemindersTest, TheSwitchSchedulesNineAtSevenLocalAndClearsThem) {
    SignInAndSwitch(true);
    const std::vector<Reminder> scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 9u);
    std::set<int> ids;
    std::vector<std::string> fireLocal;
    for (const Reminder& reminder : scheduled) {
        ids.insert(reminder.id);
        fireLocal.push_back(base::IsoText(base::FromUnixMs(reminder.fireLocalMs)));
        EXPECT_FALSE(base::Contains(reminder.title + reminder.body, "[")) << reminder.body;
        EXPECT_EQ(reminder.channelId, "brek_reward_channel");
    }
    EXPECT_EQ(ids.size(), 9u) << "a reminder with the id of another replaces it";
    // Tomorrow's daily reward, then 2 to 7, 15 and 30 days away, each at 07:00 on the device's clock.
    EXPECT_EQ(fireLocal, (std::vector<std::string>{
                             "2026-06-11T07:00:00.000Z", "2026-06-12T07:00:00.000Z", "2026-06-13T07:00:00.000Z",
                             "2026-06-14T07:00:00.000Z", "2026-06-15T07:00:00.000Z", "2026-06-16T07:00:00.000Z",
                             "2026-06-17T07:00:00.000Z", "2026-06-25T07:00:00.000Z", "2026-07-10T07:00:00.000Z"}));
    EXPECT_EQ(AppMetaStore::GetPushScheduledDate(), "2026-06-10");

    Switch(false);
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_EQ(AppMetaStore::GetPushScheduledDate(), "");
}

TEST_F(RemindersTest, OnceADayUnlessForcedAndTheTextsAreFilledIn) {
    SignInAndSwitch(true);
    base::ReplaceFile(platform::Device().dataFolder / "reminders.json", "{}");
    Reminders::EnsureRemindersScheduled(false);
    EXPECT_TRUE(Scheduled().empty()) << "planned already today";
    Reminders::EnsureRemindersScheduled(true);
    ASSERT_EQ(Scheduled().size(), 9u);
    // A new save stands on day 1 of the ladder, so tomorrow's reward is that of day 2: 10 energy.
    const Reminder daily = Scheduled().front();
    EXPECT_TRUE(base::Contains(daily.title + daily.body, "10 Energy")) << daily.body;
    const Reminder away30 = Scheduled().back();
    EXPECT_TRUE(base::Contains(away30.body, "1200 Nectar, 50 Genes, 3 Amber, 20 Energy, 20 Flower")) << away30.body;
}

// On day 7, the last of the ladder, tomorrow's reward is day 1's again: 200 nectar, and all nine are planned.
TEST_F(RemindersTest, OnTheLaddersLastDayTomorrowIsDayOneAgain) {
    SignInAndSwitch(true);
    SnapshotStore::UpsertSingleton<UserDailyRewardLocal>(WriteKind::PlayersAction,
                                                         [](UserDailyRewardLocal& row) { row.CurrentLadderIndex = 6; });
    Reminders::EnsureRemindersScheduled(true);
    const std::vector<Reminder> scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 9u);
    EXPECT_TRUE(base::Contains(scheduled.front().title + scheduled.front().body, "200 Nectar"))
        << scheduled.front().body;
}

// The menu plans its reminders again at every start and every return: a plan that changes nothing leaves the file be,
// rather than replace it on the main thread while a screen is drawn.
TEST_F(RemindersTest, APlanThatChangesNothingLeavesTheFileAsItIs) {
    SignInAndSwitch(false);
    const std::filesystem::path file = platform::Device().dataFolder / "reminders.json";
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing was ever planned, so there is nothing to write";

    Switch(true);
    ASSERT_EQ(Scheduled().size(), 9u);
    Switch(false);
    ASSERT_TRUE(Scheduled().empty());
    base::ReplaceFile(file, base::ReadFile(file).value() + " ");  // a mark that a rewrite would remove
    Reminders::EnsureRemindersScheduled(false);
    Switch(false);
    EXPECT_EQ(base::ReadFile(file).value().back(), ' ');
}

TEST_F(RemindersTest, ADueReminderShowsItsNoticeOnceEvenAcrossARestart) {
    SignInAndSwitch(true);
    const std::string title = Scheduled().front().title;
    Quit();
    AdvanceClock(24 * 3600);  // past tomorrow's 07:00 while the game is closed
    Play("until MainMenu 60\ngone PopupLoading 30");
    Until("PopupMessage");
    Expect("PopupMessage/Title", title);
    Tap("PopupMessage/Confirm");
    Gone("PopupMessage");
    Restart();
    Play("until MainMenu 60\ngone PopupLoading 30\nwait 3");
    EXPECT_FALSE(Shows("PopupMessage"));
}

// Planned before summer time begins, tomorrow's reminder shows at 07:00 on the device's clock all the same, an hour
// sooner by UTC, as the device's own would.
TEST_F(RemindersTest, AReminderPlannedBeforeSummerTimeShowsAtSevenOnTheClock) {
    now = *base::ParseTime("2026-03-28T10:00:00Z");
    BeforeEachStart([this] { SetZone("Europe/London"); });  // in place of the fixture's zone
    SignInAndSwitch(true);
    const std::string title = Scheduled().front().title;
    EXPECT_EQ(base::IsoText(base::FromUnixMs(Scheduled().front().fireLocalMs)), "2026-03-29T07:00:00.000Z");
    AdvanceClock(std::chrono::duration<double>(*base::ParseTime("2026-03-29T05:58:00Z") - now).count());
    Wait(3);
    EXPECT_FALSE(Shows("PopupMessage")) << "06:58 on the clock";
    AdvanceClock(120);
    Until("PopupMessage");
    Expect("PopupMessage/Title", title);
}

TEST(ReminderPlanTest, FallsInsideTheUtcDayThatItAnnounces) {
    // 22:00 at UTC-5 is already the next UTC day: the daily reminder fires at 07:00 two local days on.
    const base::DateTime now = *base::ParseTime("2026-06-11T03:00:00Z");
    EXPECT_EQ(base::IsoText(NotificationScheduleTime::ComputeLocalFireUtc(now, -5h, 1, 7)), "2026-06-12T12:00:00.000Z");
}

}  // namespace
}  // namespace game
