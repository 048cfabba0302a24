/*
 * Settles the bounty of an elite from two rolls supplied by the caller, so the same rolls and
 * tuning give the same result. The first roll picks the kind of bounty against thresholds from the
 * tuning, and the second picks a power-up from the unlocked ones.
 */
#include "offline/logic/elite_bounty.h"

#include <fmt/core.h>

#include "base/global.h"

namespace game {

std::string EliteBountyResult::ToString() const {
    return fmt::format("EliteBountyResult(Outcome={}, FlowerAmount={}, PowerUpId={})", base::EnumName(Outcome),
                       FlowerAmount, PowerUpId.empty() ? "<null>" : PowerUpId);
}

EliteBountyTuning& EliteBountyTuning::Active() {
    return base::Global<EliteBountyTuning>();
}

EliteBountyResult EliteBountyDecider::Decide(bool enabled, double outcomeRoll, double pickRoll,
                                             std::span<const std::string> unlockedPowerUpIds,
                                             const EliteBountyTuning& tuning) {
    if (!enabled) return EliteBountyResult::None();
    // The flower band lies at the bottom of the drop band, so it has to be tested first. With the
    // default tuning, a roll of 0.1 pays flowers, 0.2 a power-up and 0.5 nothing.
    if (outcomeRoll < tuning.FlowerThreshold()) return EliteBountyResult::Flower(tuning.FlowerAmount);
    if (outcomeRoll < tuning.PowerUpThreshold()) return PickPowerUp(pickRoll, unlockedPowerUpIds);
    return EliteBountyResult::None();
}

EliteBountyResult EliteBountyDecider::PickPowerUp(double pickRoll, std::span<const std::string> pool) {
    // With nothing unlocked the bounty is lost, not turned into flowers. The return also keeps the
    // clamp below from getting an upper bound of -1.
    if (pool.empty()) return EliteBountyResult::None();
    const int count = std::ssize(pool);
    // A roll of 0.5 over 3 entries gives 1.5 and so index 1. The clamp keeps a roll of exactly 1
    // on the last entry.
    return EliteBountyResult::PowerUp(pool[std::clamp(base::TruncateToInt(count * pickRoll), 0, count - 1)]);
}

}  // namespace game
