// When a local reminder fires.
#pragma once

#include "base/calendar.h"

namespace game::NotificationScheduleTime {

// The moment at which the device's clock shows `localHour` within the UTC day `dayOffset` days from now. Rewards turn
// with the UTC day, so a reminder must fall inside the day whose reward it announces.
base::DateTime ComputeLocalFireUtc(base::DateTime nowUtc, std::chrono::seconds deviceOffset, int dayOffset,
                                   int localHour);

}  // namespace game::NotificationScheduleTime
