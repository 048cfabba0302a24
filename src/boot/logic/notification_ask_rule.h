// When to ask the player for leave to post notifications: once, at the login buttons, and not over the boot overlay.
#pragma once

#include "base/named_enum.h"
#include "platform/boot_ports.h"

namespace game {

using NotificationAskPlatform = platform::System;
NAMED_ENUM(NotificationAskDecision, None, SkipOtherPlatform, SkipBelowAndroid13, SkipAutoLoginRunning, SkipAlreadyAsked,
           SkipAlreadyAuthorized, Ask);

namespace NotificationAskRule {
inline constexpr int FirstRuntimePermissionApiLevel = 33;

constexpr NotificationAskDecision Decide(NotificationAskPlatform system, int apiLevel, bool alreadyAuthorized,
                                         bool askedThisProcess, bool autoLoginRunning) {
    using enum NotificationAskDecision;
    if (system == NotificationAskPlatform::Other) return SkipOtherPlatform;
    if (system == NotificationAskPlatform::Android && apiLevel < FirstRuntimePermissionApiLevel)
        return SkipBelowAndroid13;
    if (autoLoginRunning) return SkipAutoLoginRunning;
    if (askedThisProcess) return SkipAlreadyAsked;
    return alreadyAuthorized ? SkipAlreadyAuthorized : Ask;
}
}  // namespace NotificationAskRule

namespace NotificationAskWait {
inline constexpr double LimitMs = 5000;

constexpr bool MayAsk(bool overlayUp, bool limitPassed) {
    return !overlayUp || limitPassed;
}
}  // namespace NotificationAskWait

}  // namespace game
