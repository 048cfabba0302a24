// The device's reminders: notices that it shows at a set time, on a channel that the player may silence in the
// system's settings. A reminder with the id of an earlier one replaces it.
#pragma once

#include <string>

#include "base/calendar.h"
#include "base/event.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    int importance = 4;  // high
    std::string description;
};

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string body;
    base::DateTime fireLocal{};  // what the device's clock shows when it fires
    std::string smallIcon;
    std::string largeIcon;
    std::string channelId;
};

class LocalNotificationPort {
public:
    virtual ~LocalNotificationPort() = default;

    // These throw when the device refuses.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;

    // Called about once a second while the game runs. A device that shows its reminders by itself does nothing here.
    virtual void ShowDue() {}

    // A reminder that the device has just shown, for the game to show too when it runs.
    base::Event<const LocalNotification&> onShown;
};

}  // namespace platform
