/*
 * Answers a request for the install referrer from the device facts, through a call delayed by 0,
 * so neither callback runs inside Fetch.
 */
#include "platform/install_referrer.h"

#include "base/log.h"
#include "engine/time/timer.h"
#include "platform/device.h"

namespace platform {

void DesktopInstallReferrer::Fetch(std::function<void(std::string)> onReferrer, std::function<void()> onUnavailable) {
    // Copied now, so a later change to the facts does not alter this answer.
    const std::optional<std::string> text = Device().installReferrer;
    engine::DelayedCall(base::Owner::WholeRun(), 0, [=] {
        if (!text) return onUnavailable();
        base::Log("[InstallReferrer] install referrer read ({}).",
                  text->empty() ? "empty" : fmt::format("{} chars", text->size()));
        onReferrer(*text);
    });
}

}  // namespace platform
