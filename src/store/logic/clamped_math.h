// Sums that stop at the end of their range. Saves hold 64-bit balances and the back end may send any amount,
// while the running game counts in 32 bits; neither may ever wrap round to a debt.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/math.h"

namespace game {

// An amount below 1 adds nothing.
constexpr std::int64_t AddClamped(std::int64_t current, std::int64_t amount) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    if (amount < 1) {
        return current;
    }
    return current > kMax - amount ? kMax : current + amount;
}

inline int AddClampedToInt(int current, std::int64_t amount) {
    return base::ClampToInt(AddClamped(current, amount));
}

constexpr std::int64_t TruncateToInt64(double value) {
    constexpr double kLargestThatFits = 9223372036854774784.0;
    return static_cast<std::int64_t>(std::clamp(value, -kLargestThatFits, kLargestThatFits));
}

}  // namespace game
