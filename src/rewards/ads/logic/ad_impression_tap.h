// Tells, once, that an ad has really been drawn.
#pragma once

#include <utility>

#include "platform/ads/ad_network_port.h"

namespace game::AdImpressionTap {

inline bool Attach(platform::Ad* ad, base::Action onImpression) {
    if (!ad || !onImpression) return false;
    ad->onImpression.Subscribe(base::Owner::WholeRun(), [latch = std::move(onImpression)]() mutable {
        if (latch) std::exchange(latch, nullptr)();
    });
    return true;
}

}  // namespace game::AdImpressionTap
