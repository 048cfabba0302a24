// The numbers of the loading face: the width of its bar, the place of the shine on it, and the percent it says.
#pragma once

#include <algorithm>
#include <string>

#include "boot/logic/boot_numbers.h"

namespace game {

namespace BootBarGeometry {
inline bool IsPositiveFinite(double value) {
    return std::isfinite(value) && value > 0;
}
inline double MaskWidth(double value, double fullWidth) {
    return IsPositiveFinite(fullWidth) && value > 0 ? std::min(value, 1.0) * fullWidth : 0;
}
// What fits a sliced picture's whole height into a rectangle's.
inline double SlicedPixelsPerUnitMultiplier(double spriteHeightPixels, double rectHeightUnits,
                                            double spritePixelsPerUnit, double referencePixelsPerUnit) {
    const double all[] = {spriteHeightPixels, rectHeightUnits, spritePixelsPerUnit, referencePixelsPerUnit};
    if (!std::ranges::all_of(all, IsPositiveFinite)) return 1;
    return spriteHeightPixels / rectHeightUnits * (referencePixelsPerUnit / spritePixelsPerUnit);
}
// How wide an end cap of that many pixels then is.
inline double CapUnits(double pixels, double spriteHeightPixels, double rectHeightUnits) {
    const bool sound = IsPositiveFinite(spriteHeightPixels) && BootNumbers::IsValidTime(pixels) &&
                       BootNumbers::IsValidTime(rectHeightUnits);
    return sound ? pixels * rectHeightUnits / spriteHeightPixels : 0;
}
}  // namespace BootBarGeometry

namespace BootShinePhase {
inline constexpr double DefaultPeriodSeconds = 1.4;
inline constexpr double DefaultSweepFraction = 1 / DefaultPeriodSeconds;  // it crosses in a second, and rests

inline double Wrap(double value) {
    const double part = value - std::floor(value);
    return part >= 0 && part < 1 ? part : 0;
}
inline double Phase(double timeSeconds, double periodSeconds) {
    return BootBarGeometry::IsPositiveFinite(periodSeconds) ? Wrap(timeSeconds / periodSeconds) : 0;
}
inline double Sweep(double phase, double sweepFraction) {
    return sweepFraction > 0 ? BootNumbers::SmoothStep(std::min(Wrap(phase) / std::min(sweepFraction, 1.0), 1.0)) : 1;
}
inline double SweepAt(double timeSeconds, double periodSeconds, double sweepFraction) {
    return Sweep(Phase(timeSeconds, periodSeconds), sweepFraction);
}
}  // namespace BootShinePhase

namespace BootPercentLabel {
inline constexpr double Tolerance = 0.0001;  // 0.29 times 100 falls just short of 29

// 100 only when the bar is full.
inline int Percent(double value) {
    if (!(value > 0)) return 0;
    return value >= 1 ? 100 : std::min(static_cast<int>(value * 100 + Tolerance), 99);
}
inline std::string Format(int percent) {
    return std::to_string(std::clamp(percent, 0, 100)) + "%";
}
inline std::string Text(double value) {
    return Format(Percent(value));
}
}  // namespace BootPercentLabel

}  // namespace game
