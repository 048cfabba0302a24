// The boot's rules take whatever numbers they are given, and never let a bad one move anything.
#pragma once

#include <cmath>
#include <limits>

namespace game::BootNumbers {

inline constexpr double kNotYet = std::numeric_limits<double>::quiet_NaN();

inline bool IsValidTime(double value) {
    return std::isfinite(value) && value >= 0;
}

inline double OrDefault(double value, double fallback) {
    return std::isfinite(value) && value > 0 ? value : fallback;
}

inline double SmoothStep(double u) {
    return u * u * (3 - 2 * u);
}

// Closes the gap to a higher target, by about two thirds in `smoothingSeconds`. It never goes back.
inline double EasedUp(double value, double target, double seconds, double smoothingSeconds) {
    return target > value ? value + (1 - std::exp(-seconds / smoothingSeconds)) * (target - value) : value;
}

// The seconds since the last valid time, which it replaces; NaN for the first, and for a time that cannot be.
inline double Step(double& lastSeconds, double nowSeconds) {
    if (!IsValidTime(nowSeconds) || nowSeconds < lastSeconds) return kNotYet;
    const double step = nowSeconds - lastSeconds;
    lastSeconds = nowSeconds;
    return step;
}

}  // namespace game::BootNumbers
