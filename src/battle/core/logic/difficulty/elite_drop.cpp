/*
 * Places an elite's dropped bounty and settles what its expiry does. The caller supplies the
 * rolls, so the same input gives the same spot: each axis is offset from the place of death and
 * then held inside the bounds on its own.
 */
#include "battle/core/logic/difficulty/elite_drop.h"

#include <fmt/core.h>

#include <cmath>

#include "base/global.h"

namespace game {
namespace {

constexpr float kFallbackFlashShare = 0.75f;  // of the lifetime

}  // namespace

EliteDropTuning& EliteDropTuning::Active() {
    return base::Global<EliteDropTuning>();
}

float EliteDropTuning::ClampedFlashAtSeconds() const {
    const float lifetime = ClampedLifetimeSeconds();
    // A flash that could not begin within the lifetime is moved: a lifetime of 10 with a flash at
    // 15 flashes at 7.5.
    return FlashAtSeconds < 0 || FlashAtSeconds >= lifetime ? kFallbackFlashShare * lifetime : FlashAtSeconds;
}

std::string EliteDropPlacement::Placement::ToString() const {
    return fmt::format("Placement({}, {})", X, Y);
}

EliteDropPlacement::Placement EliteDropPlacement::Resolve(float deathX, float deathY, double rollX, double rollY,
                                                          const EliteDropTuning& tuning, float minX, float maxX,
                                                          float minY, float maxY) {
    const float radius = tuning.ClampedScatterRadius();
    const float margin = tuning.ClampedEdgeMargin();
    return {ClampToAxis(deathX + Offset(rollX, radius), deathX, minX, maxX, margin),
            ClampToAxis(deathY + Offset(rollY, radius), deathY, minY, maxY, margin)};
}

float EliteDropPlacement::Offset(double roll, float radius) {
    // NaN is caught first because clamp would let it through. A roll of 0.75 with a radius of 0.45
    // gives 0.225.
    return std::isnan(roll) ? 0 : static_cast<float>((2 * std::clamp(roll, 0.0, 1.0) - 1) * radius);
}

float EliteDropPlacement::ClampToAxis(float value, float deathValue, float min, float max, float margin) {
    const float low = min + margin;
    const float high = max - margin;
    // Bounds of 0 and 10 with a margin of 0.6 allow 0.6 to 9.4. If the margins leave no room,
    // clamp would be undefined, so the place of death is used unchanged.
    return high > low ? std::clamp(value, low, high) : deathValue;
}

EliteDropExpiryAction EliteDropExpiryPolicy::Resolve(bool expired, const EliteDropTuning& tuning) {
    if (!expired) return EliteDropExpiryAction::None;
    return tuning.ExpiryGrantsBounty ? EliteDropExpiryAction::Grant : EliteDropExpiryAction::Discard;
}

}  // namespace game
