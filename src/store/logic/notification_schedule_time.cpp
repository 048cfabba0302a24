/*
 * Turns an hour on the device's clock into a UTC moment inside a chosen UTC day.
 */
#include "store/logic/notification_schedule_time.h"

namespace game {

base::DateTime NotificationScheduleTime::ComputeLocalFireUtc(base::DateTime nowUtc, std::chrono::seconds deviceOffset,
                                                             int dayOffset, int localHour) {
    constexpr std::chrono::days kOneDay(1);
    const base::DateTime dayStart = base::DateOf(nowUtc) + std::chrono::days(dayOffset);
    const base::DateTime fire = base::DateOf(dayStart + deviceOffset) + std::chrono::hours(localHour) - deviceOffset;
    // At UTC+7, hour 9 lands on 02:00 UTC of the day and stays. Hour 3 lands on 20:00 UTC the day
    // before, so it moves on by one day.
    if (fire < dayStart) return fire + kOneDay;
    return fire >= dayStart + kOneDay ? fire - kOneDay : fire;
}

}  // namespace game
