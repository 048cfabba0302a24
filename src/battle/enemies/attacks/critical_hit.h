// The lucky blow that hornets, hawk moths and plant bugs may land.
#pragma once

#include "base/random.h"

namespace game {

inline constexpr float kPestCriticalFactor = 1.5f;

inline bool RollPestCritical() {
    constexpr float kChance = 0.2f;
    return base::Random().Value() < kChance;
}

}  // namespace game
