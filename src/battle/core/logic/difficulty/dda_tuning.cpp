/*
 * Turns a level or mode into the budget, multiplier and extra health of the difficulty adjustment,
 * with a plain fallback wherever the list concerned is empty.
 */
#include "battle/core/logic/difficulty/dda_tuning.h"

#include <algorithm>

#include "base/global.h"

namespace game {
namespace {

constexpr int kDefaultBandWidth = 10;

}  // namespace

int LevelBandIndex(int level, int firstBandLevel, int bandWidth, int bandCount) {
    // Bands count from 0: level 45 with a first level of 21 and a width of 10 gives 24 / 10 = 2.
    const int band = (level - firstBandLevel) / (bandWidth < 1 ? kDefaultBandWidth : bandWidth);
    // Levels outside the bands share the first or last one. A count of 0 still yields 0, so
    // callers must rule out an empty list first.
    return std::max(std::min(band, bandCount - 1), 0);
}

DdaTuning& DdaTuning::Active() {
    return base::Global<DdaTuning>();
}

bool DdaTuning::AppliesToMode(const std::vector<bool>& gating, DdaGameMode mode) {
    const auto index = static_cast<size_t>(mode);
    return index < gating.size() && gating[index];
}

float DdaTuning::BudgetBaseFor(DdaGameMode mode) const {
    const auto index = static_cast<size_t>(mode);
    return index < BudgetBasePerMode.size() ? BudgetBasePerMode[index] : BudgetBase;
}

float DdaTuning::BandMultiplier(int level) const {
    if (level <= BaselineBandCeiling || BandMultipliers.empty()) return BaselineBandMultiplier;
    return BandMultipliers[LevelBandIndex(level, FirstBandLevel, BandWidth, std::ssize(BandMultipliers))];
}

float DdaTuning::HpPercentForStep(int step) const {
    if (HpPercentByStep.empty()) return 0;
    return HpPercentByStep[std::clamp<int>(step, 0, std::ssize(HpPercentByStep) - 1)];
}

}  // namespace game
