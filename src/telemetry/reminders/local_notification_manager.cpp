/*
 * Plans the player's reminders and hands them to the device's notification port: one for
 * tomorrow's daily reward and one for each comeback milestone that has content.
 * EnsureRemindersScheduled checks the rules, the active user, the remote flag and a stored date,
 * then builds the plan, cancels the old reminders and schedules the new ones. The stored date
 * keeps this to once per UTC day unless a reschedule is forced. Texts come from config tables,
 * with the day and the reward filled in.
 */
#include "telemetry/reminders/local_notification_manager.h"

#include <fmt/chrono.h>

#include "base/log.h"
#include "base/random.h"
#include "base/strings.h"
#include "core/config/config_manager.h"
#include "core/config/notification_tables.h"
#include "core/economy/economy_port.h"
#include "engine/scene/frame.h"
#include "engine/time/timer.h"
#include "offline/logic/daily_reward_catalog.h"
#include "platform/notices/local_notification_port.h"
#include "platform/ports.h"
#include "store/device/app_meta_store.h"
#include "store/logic/notification_schedule_time.h"
#include "store/user/snapshot_store.h"
#include "store/user/user_rows.h"
#include "telemetry/remote_config_manager.h"

namespace game::BrekLocalNotificationManager {
namespace {

constexpr int kLadderDays = 7;

struct Content {
    int osId = 0;
    std::string title;
    std::string body;
};

int TodaysDailyDay() {
    if (!SnapshotStore::IsOpen()) return 1;
    const auto row = SnapshotStore::ReadSingleton<UserDailyRewardLocal>();
    // The stored index starts at zero and the ladder at day 1: index 0 gives day 1, and an index
    // of 9 is held at day 7. Without a row the player counts as being on day 1.
    return row ? std::clamp(row->CurrentLadderIndex + 1, 1, kLadderDays) : 1;
}

// NECTAR becomes Nectar.
std::string Capitalised(std::string_view word) {
    std::string text = base::ToLower(word);
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// Any type other than the daily one is read as a comeback reward. Amounts of zero or less are left
// out, so 50 nectar and 2 amber give "50 Nectar, 2 Amber". A day without an entry gives an empty
// text.
std::string RewardText(std::string_view type, int day) {
    if (type == DAILY_REWARD_TYPE) {
        const DailyRewardCatalog::Entry* entry = DailyRewardCatalog::Get(day);
        return entry ? fmt::format("{} {}", entry->Amount, Capitalised(entry->Currency)) : "";
    }
    const ComeBackRewardCatalog::Entry* entry = ComeBackRewardCatalog::FindEligible(day);
    if (!entry) return "";
    std::vector<std::string> parts;
    const std::pair<int, const char*> amounts[] = {{entry->Nectar, "Nectar"},
                                                   {entry->Genes, "Genes"},
                                                   {entry->Amber, "Amber"},
                                                   {entry->Energy, "Energy"},
                                                   {entry->Flower, "Flower"}};
    for (const auto& [amount, name] : amounts)
        if (amount > 0) parts.push_back(fmt::format("{} {}", amount, name));
    return base::Join(parts, ", ");
}

// With day 4 and reward "50 Nectar", "Day [DAILY]: [REWARD]" becomes "Day 4: 50 Nectar". For a
// comeback text [DAILY] is the milestone, not a ladder day.
std::string Filled(std::string text, int day, const std::string& reward) {
    if (text.empty()) return text;
    return base::ReplaceAll(base::ReplaceAll(text, "[DAILY]", std::to_string(day)), "[REWARD]", reward);
}

std::optional<Content> Resolve(std::string_view type, int day) {
    ConfigManager& tables = *ConfigManager::Instance();
    const std::vector<ConfigRewardNotificationRecord> variants =
        tables.ConfigRewardNotification().GetVariants(type, day);
    if (variants.empty()) return std::nullopt;
    // One variant is picked at random, so two plans made for the same day can carry different
    // texts and ids.
    const ConfigRewardNotificationRecord& variant = base::Random().Pick(variants);
    const ConfigRewardNotificationTextRecord* text =
        tables.ConfigRewardNotificationText().GetById(variant.notificationId);
    if (!text) {
        base::LogWarning("[BrekNotif] no text for rewardNotificationId={} (type={} day={}).", variant.notificationId,
                         type, day);
        return std::nullopt;
    }
    // The reward's notification id serves as the device id unless a local notification row refers
    // to it; the first such row wins.
    int osId = variant.notificationId;
    for (const ConfigLocalNotificationRecord& row : tables.ConfigLocalNotification().Records()) {
        if (row.rewardNotificationId == variant.notificationId) {
            osId = row.localNotificationId;
            break;
        }
    }
    const std::string reward = RewardText(type, day);
    return Content{osId, Filled(text->title, day, reward), Filled(text->body, day, reward)};
}

void Schedule(const PlannedPush& push, std::chrono::seconds deviceOffset) {
    auto& device = platform::Use<platform::LocalNotificationPort>();
    device.RegisterChannel({ANDROID_CHANNEL_ID, ANDROID_CHANNEL_NAME, 4, ANDROID_CHANNEL_DESCRIPTION});
    // The plan keeps its times in UTC, while the port is given the device's local time: 16:00 UTC
    // at an offset of two hours is passed as 18:00. The offset must be the one the plan was built
    // with.
    device.Schedule(
        {push.OsId, push.Title, push.Body, push.FireUtc + deviceOffset, SMALL_ICON, LARGE_ICON, ANDROID_CHANNEL_ID});
}

void CancelAll() {
    auto& device = platform::Use<platform::LocalNotificationPort>();
    device.CancelAllScheduled();
    // Clearing what is already on screen is optional, so its failure is only logged. A failure to
    // cancel the scheduled ones goes up to the caller, which then schedules nothing on top of
    // them.
    try {
        device.CancelAllDisplayed();
    } catch (const std::exception& error) {
        base::LogWarning("[BrekNotif] CancelAllPush failed (non-fatal): {}", error.what());
    }
}

// The device shows its reminders by itself; the desktop's wait for the game to look.
const engine::StartUpHook kWatchDue(engine::StartUp::AfterFirstScene, "BrekLocalNotificationManager", [] {
    engine::RepeatingCall(
        Owner::WholeRun(), 0, 1,
        [] {
            // Caught inside the repeated call, so one failed look does not escape into the timer.
            // Without a port the look does nothing.
            try {
                if (auto* device = platform::TryUse<platform::LocalNotificationPort>()) device->ShowDue();
            } catch (const std::exception& error) {
                base::LogWarning("[BrekNotif] showing the due reminders failed (non-fatal): {}", error.what());
            }
        },
        engine::Clock::Real);
});

}  // namespace

std::vector<PlannedPush> BuildPlan(base::DateTime nowUtc, std::chrono::seconds deviceOffset) {
    std::vector<PlannedPush> plan;
    const auto fireAfter = [&](int days) {
        return NotificationScheduleTime::ComputeLocalFireUtc(nowUtc, deviceOffset, days, FIRE_HOUR_LOCAL);
    };
    // The remainder wraps the ladder: day 3 is followed by 4, and day 7 by 1.
    const int tomorrow = TodaysDailyDay() % kLadderDays + 1;
    if (const auto content = Resolve(DAILY_REWARD_TYPE, tomorrow))
        plan.push_back({"Daily", tomorrow, fireAfter(1), content->osId, content->title, content->body});
    else
        base::LogWarning("[BrekNotif] no DAILY content for day {} — daily reminder skipped.", tomorrow);
    // The milestone serves both as the day looked up in the tables and as the number of days until
    // the reminder fires. One without content is left out.
    for (const int milestone : COMEBACK_MILESTONES) {
        if (const auto content = Resolve(COMEBACK_REWARD_TYPE, milestone))
            plan.push_back({"Comeback", milestone, fireAfter(milestone), content->osId, content->title, content->body});
    }
    return plan;
}

void EnsureRemindersScheduled(bool forceReschedule) {
    try {
        if (!Economy().Rules().daysOnDevice || AppMetaStore::GetActiveUserId().empty()) return;
        if (!AppMetaStore::GetFirebaseRemoteConfigFlag(CONFIG_ENABLE_LOCAL_PUSH_NOTICE)) {
            // Switching the flag off also removes reminders set earlier, and clears the date so
            // that switching it on again takes effect the same day.
            ClearScheduledReminders();
            if (BrekRemoteConfigManager::IsDevServer())
                base::Log("[BrekNotif] local-push disabled by flag — cancelled all + cleared marker.");
            return;
        }
        const base::DateTime now = base::UtcNow();
        const std::string today = base::DateText(now);
        if (!forceReschedule && AppMetaStore::GetPushScheduledDate() == today) return;

        const std::chrono::seconds offset = base::LocalTimeZone().offset;
        const std::vector<PlannedPush> plan = BuildPlan(now, offset);
        // Comes after the plan is built, so an exception while planning leaves the old reminders
        // in place. An empty plan still cancels them, but stores no date.
        CancelAll();
        if (plan.empty()) return;
        int scheduled = 0;
        for (const PlannedPush& push : plan) {
            // Each reminder has its own try, so one that fails does not hold back the rest.
            try {
                Schedule(push, offset);
                ++scheduled;
                base::Log("[BrekNotif] {} set: day {} osId={} fireUtc={}  {} | {}", push.Kind, push.Day, push.OsId,
                          base::IsoText(push.FireUtc), push.Title, push.Body);
            } catch (const std::exception& error) {
                base::LogWarning("[BrekNotif] schedule {} day {} (osId {}) failed: {}", push.Kind, push.Day, push.OsId,
                                 error.what());
            }
        }
        // One success is enough to store the date: with 1 of 4 scheduled, later calls that day
        // return early unless forced. With none, the stored date is left alone.
        if (scheduled > 0) AppMetaStore::SetPushScheduledDate(today);
    } catch (const std::exception& error) {
        base::LogWarning("[BrekNotif] EnsureRemindersScheduled failed (non-fatal): {}", error.what());
    }
}

void ClearScheduledReminders() {
    try {
        CancelAll();
        // An empty date matches no day, so the next EnsureRemindersScheduled plans afresh. It is
        // cleared only once the cancelling has gone through.
        AppMetaStore::SetPushScheduledDate("");
    } catch (const std::exception& error) {
        base::LogWarning("[BrekNotif] ClearScheduledReminders failed (non-fatal): {}", error.what());
    }
}

}  // namespace game::BrekLocalNotificationManager
