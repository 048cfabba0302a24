// reminders COUNT: fails unless the device has that many reminders planned and not yet shown.
#include <fmt/format.h>

#include "platform/notices/desktop_notices.h"
#include "platform/ports.h"
#include "play/script.h"

namespace play {
namespace {

const Step kReminders("reminders", 1, [](Driver& driver, const Arguments& args) {
    if (!driver.IsRunning()) throw StepFailed("the game has not started");
    // The cast gives null both for a null port and for a port of another kind, so the two end in
    // the same failure.
    const auto* device = dynamic_cast<platform::DesktopNotices*>(platform::TryUse<platform::LocalNotificationPort>());
    if (!device) throw StepFailed("the device keeps no reminders that can be read");
    const std::vector<platform::LocalNotification> planned = device->Scheduled();
    const auto expected = static_cast<std::size_t>(args.Number(0));
    if (planned.size() == expected) return;
    // The list is built only once the counts differ. With 2 planned and 3 expected, the message
    // says "2 reminders are planned, not 3", then gives each one's id and title on a line of its
    // own.
    std::string titles;
    for (const platform::LocalNotification& reminder : planned)
        titles += fmt::format("\n  {}: {}", reminder.id, reminder.title);
    throw StepFailed(fmt::format("{} reminders are planned, not {}{}", planned.size(), expected, titles));
});

}  // namespace
}  // namespace play
