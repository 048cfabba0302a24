// The desktop's reminders. The schedule is the data folder's reminders.json; a reminder that falls due while the game
// runs, or fell due while it was closed, is shown once when the game next looks (ShowDue). Nothing fires while the
// game is closed.
#pragma once

#include <vector>

#include "platform/notices/local_notification_port.h"

namespace platform {

class DesktopNotices final : public LocalNotificationPort {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    void ShowDue() override;

    // What is planned and not yet shown, in the order it was scheduled.
    std::vector<LocalNotification> Scheduled() const;
};

}  // namespace platform
