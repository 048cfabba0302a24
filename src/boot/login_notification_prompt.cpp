/*
 * Puts the notification question to the system once the boot overlay is gone or a time limit has
 * passed. Request decides whether to ask and arms up to three wake-ups: the overlay's end, a
 * delayed call and, with no overlay up, the next frame. They all lead to Step, which checks the
 * condition again before asking.
 */
#include "boot/login_notification_prompt.h"

#include "boot/logic/notification_ask_rule.h"
#include "boot/next_frame_driver.h"
#include "boot/overlay/boot_overlay.h"
#include "boot/timing/boot_timing.h"
#include "platform/ports.h"

namespace game::LoginNotificationPrompt {
namespace {

constexpr char PostNotifications[] = "android.permission.POST_NOTIFICATIONS";

struct Prompt : base::Tracked {
    bool asked = false;
    bool waiting = false;
    bool limitPassed = false;
};

platform::NotificationPermissionPort& System() {
    return platform::Use<platform::NotificationPermissionPort>();
}

void Step() {
    Prompt& prompt = base::Global<Prompt>();
    // Several wake-ups may arrive for one request. The first that may ask clears waiting, so the
    // later ones end here.
    if (!prompt.waiting || !NotificationAskWait::MayAsk(BootOverlay::IsShowing(), prompt.limitPassed)) return;
    prompt.waiting = false;
    BootOverlay::Gone().Unsubscribe(&prompt);
    BootTiming::Survive([] { System().Ask(PostNotifications); });
}

}  // namespace

void Request(bool autoLoginRunning) {
    Prompt& prompt = base::Global<Prompt>();
    NotificationAskDecision decision{};
    BootTiming::Survive([&] {
        decision = NotificationAskRule::Decide(System().Platform(), System().ApiLevel(),
                                               System().IsGranted(PostNotifications), prompt.asked, autoLoginRunning);
    });
    if (decision != NotificationAskDecision::Ask) return;
    prompt.asked = prompt.waiting = true;
    BootOverlay::Gone().Subscribe(&prompt, [] { NextFrameDriver::Post(&Step); });
    engine::DelayedCall(&prompt, NotificationAskWait::LimitMs / 1000, [&prompt] {
        prompt.limitPassed = true;
        // Post returns false once the game is quitting; Step then runs at once.
        if (!NextFrameDriver::Post(&Step)) Step();
    });
    if (!BootOverlay::IsShowing()) NextFrameDriver::Post(&Step);
}

}  // namespace game::LoginNotificationPrompt
