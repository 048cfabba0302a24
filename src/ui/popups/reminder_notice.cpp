// A reminder that the device showed while the game runs (on the desktop: one that fell due, or fell due while the game
// was closed) is shown in the game too, as a notice, once the player is past the logo and the sign-in and nothing is
// loading or already being said.
#include <deque>

#include "base/global.h"
#include "core/constants.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "engine/time/timer.h"
#include "platform/notices/local_notification_port.h"
#include "platform/ports.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using Popup = BrekConstant::Popup;

struct Waiting {
    std::deque<platform::LocalNotification> reminders;
};

bool MayShowNow() {
    const std::string& scene = engine::ActiveScene();
    if (scene == BrekConstant::SCENE_LOGO || scene == BrekConstant::SCENE_LOGIN) return false;
    BrekPopupManager& popups = *BrekPopupManager::Instance();
    return !popups.GetPopup(Popup::PopupLoading, false) && !popups.GetPopup(Popup::PopupMessage, false);
}

void ShowNext() {
    auto& waiting = base::Global<Waiting>().reminders;
    if (waiting.empty() || !MayShowNow()) return;
    const platform::LocalNotification reminder = std::move(waiting.front());
    waiting.pop_front();
    BrekPopupManager::Instance()->ShowMessage(reminder.title, reminder.body);
}

const engine::StartUpHook kShowReminders(engine::StartUp::AfterFirstScene, "ReminderNotice", [] {
    auto* device = platform::TryUse<platform::LocalNotificationPort>();
    if (!device) return;
    device->onShown.Subscribe(Owner::WholeRun(), [](const platform::LocalNotification& reminder) {
        base::Global<Waiting>().reminders.push_back(reminder);
    });
    engine::RepeatingCall(Owner::WholeRun(), 0.5f, 0.5f, ShowNext, engine::Clock::Real);
});

}  // namespace
}  // namespace game
