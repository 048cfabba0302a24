// Closes an ad's screen that opens but never draws, so that the player is not left looking at nothing.
#pragma once

#include <memory>

#include "engine/time/timer.h"
#include "platform/ads/ad_network_port.h"

namespace game {

class AndroidAdScreenWatchdog : public base::Tracked {
public:
    static constexpr int DefaultTimeoutMillis = 8000;

    void Arm(std::weak_ptr<platform::Ad> ad, int timeoutMillis = DefaultTimeoutMillis) {
        Disarm();
        _timer = engine::DelayedCall(this, static_cast<float>(timeoutMillis) / 1000, [this, ad] {
            _closedByWatchdog = true;
            if (const auto shown = ad.lock()) shown->Dismiss();
        });
    }

    void MarkShown() { Disarm(); }
    void Disarm() { _timer.Stop(); }
    bool ConsumeClosedByWatchdog() { return std::exchange(_closedByWatchdog, false); }

private:
    engine::Job _timer;
    bool _closedByWatchdog = false;
};

}  // namespace game
