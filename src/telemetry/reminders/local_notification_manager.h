// The reminders that bring a player back: tomorrow's daily reward, and a come-back reward after 2 to 30 days away.
// They are planned at most once a UTC day, only for a signed-in player of the offline mode, and only while the remote
// switch "enable_local_push_notice" (kept in the device database) is on; switched off, they are all cancelled.
// Nothing here throws: a failure is logged and the game goes on.
#pragma once

#include <string>
#include <vector>

#include "base/calendar.h"

namespace game {

namespace BrekLocalNotificationManager {

inline constexpr char ANDROID_CHANNEL_ID[] = "brek_reward_channel";
inline constexpr char ANDROID_CHANNEL_NAME[] = "Verdimere";
inline constexpr char ANDROID_CHANNEL_DESCRIPTION[] = "Daily reward and come-back reminders";
inline constexpr char DAILY_REWARD_TYPE[] = "DAILY_REWARD";
inline constexpr char COMEBACK_REWARD_TYPE[] = "COMEBACK_REWARD";
inline constexpr int FIRE_HOUR_LOCAL = 7;
inline constexpr char CONFIG_ENABLE_LOCAL_PUSH_NOTICE[] = "enable_local_push_notice";
inline constexpr int COMEBACK_MILESTONES[] = {2, 3, 4, 5, 6, 7, 15, 30};
inline constexpr char SMALL_ICON[] = "icon_notification_small";
inline constexpr char LARGE_ICON[] = "icon_notification_large";

struct PlannedPush {
    std::string Kind;  // "Daily" or "Comeback"
    int Day = 0;       // the daily reward's day, or the days away
    base::DateTime FireUtc{};
    int OsId = 0;
    std::string Title;
    std::string Body;
};

void EnsureRemindersScheduled(bool forceReschedule);
void ClearScheduledReminders();

// The plan for now, in the current language. Throws when a table cannot be read.
std::vector<PlannedPush> BuildPlan(base::DateTime nowUtc, std::chrono::seconds deviceOffset);

}  // namespace BrekLocalNotificationManager

}  // namespace game
