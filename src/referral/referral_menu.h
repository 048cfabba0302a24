// What the main menu asks of the referral programme. With no referral screens yet, there is nothing to open, no badge
// to light and no prompt to show.
#pragma once

#include <optional>

#include "base/event.h"
#include "base/global.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

struct ReferralBadgeFlags {
    bool MedallionDot = false;
};

struct ReferralBadgeState {
    static ReferralBadgeState& Instance() { return base::Global<ReferralBadgeState>(); }
    ReferralBadgeFlags Flags;
    base::Event<ReferralBadgeFlags> OnChanged;
};

struct ReferralBadgeSourceRule {
    static constexpr bool UsesConfigChannel(bool cacheFlow, bool offlineGateEnabled, bool pushRunning) {
        return cacheFlow && offlineGateEnabled && pushRunning;
    }
};

struct ReferralBadgeService {
    static void TryRefresh() {}
};

struct ReferralOwnCodeWarmupTrigger {
    static void TryWarmUp() {}
};

struct ReferralEntryGate {
    static void TryShow() {}
};

struct ReferralFtueSpotlight {
    static bool IsShowing() { return false; }
    static void TryShowOnMainMenu(engine::Button* /*button*/, engine::Node* /*anchor*/) {}
    static void NotifyMainMenuBusy() {}
    static void HideAll() {}
};

struct ReferralFtueEnvironment {
    static bool AnyBlockingPopupUp() { return false; }
};

class ReferralFtuePumpThrottle {
public:
    static constexpr double kIntervalSeconds = 0.5;
    bool ShouldPump(double now) const { return !_last || now < *_last || now - *_last >= kIntervalSeconds; }
    void MarkPumped(double now) { _last = now; }

private:
    std::optional<double> _last;
};

}  // namespace game
