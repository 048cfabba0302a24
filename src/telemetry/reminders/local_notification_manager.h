// Where the game asks for the reminders that a device shows while it is closed. It schedules none, so these do nothing.
#pragma once

namespace game::BrekLocalNotificationManager {

inline void EnsureRemindersScheduled(bool /*forceReschedule*/) {}
inline void ClearScheduledReminders() {}

}  // namespace game::BrekLocalNotificationManager
