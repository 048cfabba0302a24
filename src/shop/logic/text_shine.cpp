/*
 * Computes where a slanted band of light stands over a text and how strongly it tints each point,
 * and how late a wave reaches a given x. A caller can turn a track into 0..1 with Progress, place
 * the band with SweepCentre, skip boxes that LightsBox rules out, then feed Weight into Blend. The
 * functions hold no state, and non-finite input mostly falls back to zero, no light or the resting
 * colour.
 */
#include "shop/logic/text_shine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

namespace TextShineBand {

const double Slope = std::tan(TiltDegrees * MotionCurves::RadiansPerDegree);

double Size(double value) {
    return std::isfinite(value) && value > 0.0 ? value : 0.0;
}

// Widths below 240 get the minimum: a tenth of 200 is 20, so the half width is 24.
double HalfWidth(double width) {
    const double share = HalfWidthShare * width;
    return std::isfinite(share) ? std::max(share, MinHalfWidth) : MinHalfWidth;
}

double Reach(double width, double height) {
    return Reach(width, height, Slope);
}

double Reach(double width, double height, double slope) {
    const double w = Size(width);
    // For a 200 by 40 box at the default slope this is 100 + 24 + about 8, so 132.
    return w / 2.0 + HalfWidth(w) + Size(height) * std::abs(Finite(slope)) / 2.0;
}

double Weight(double x, double y, double centre, double halfWidth) {
    return Weight(x, y, centre, halfWidth, Slope);
}

double Weight(double x, double y, double centre, double halfWidth, double slope) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(centre) || !std::isfinite(halfWidth) ||
        !std::isfinite(slope) || halfWidth <= 0.0) {
        return 0.0;
    }
    const double d = std::abs(y * slope + x - centre);
    if (d >= halfWidth) return 0.0;
    // The light is 1 on the band's centre line, 0.5 at half of halfWidth and 0 at the edge, so it
    // fades without a step.
    return (std::cos(std::numbers::pi * d / halfWidth) + 1.0) / 2.0;
}

namespace {
// Gives the range that x + y * slope covers over the box. Both vertical edges are tried because a
// negative slope swaps which one gives the extreme. On false, lo and hi keep their earlier values.
bool Reachable(double minX, double minY, double maxX, double maxY, double halfWidth, double slope, double& lo,
               double& hi) {
    for (double v : {minX, minY, maxX, maxY, halfWidth, slope}) {
        if (!std::isfinite(v)) return false;
    }
    if (maxY < minY || maxX < minX || halfWidth <= 0.0) return false;
    lo = minX + std::min(minY * slope, maxY * slope);
    hi = maxX + std::max(minY * slope, maxY * slope);
    return true;
}
}  // namespace

bool LightsBox(double minX, double minY, double maxX, double maxY, double centre, double halfWidth) {
    return LightsBox(minX, minY, maxX, maxY, centre, halfWidth, Slope);
}

bool LightsBox(double minX, double minY, double maxX, double maxY, double centre, double halfWidth, double slope) {
    double lo = 0.0;
    double hi = 0.0;
    if (!std::isfinite(centre) || !Reachable(minX, minY, maxX, maxY, halfWidth, slope, lo, hi)) return false;
    return centre - halfWidth < hi && centre + halfWidth > lo;
}

double Progress(const MotionTrack* track, double seconds) {
    if (track == nullptr || track->segments.empty()) return 0.0;
    double target = 0.0;
    for (const MotionSegment& segment : track->segments) {
        if (segment.kind == MotionSegmentKind::Tween) {
            target = segment.value;
            break;
        }
    }
    const double from = track->startValue;
    if (!std::isfinite(from)) return 0.0;
    const double span = target - from;
    if (span == 0.0 || !std::isfinite(span)) return 0.0;
    // The value is scaled by the first tween's span: a track from 2 to 6 that stands at 3 gives
    // 0.25.
    const double p = (track->Evaluate(seconds) - from) / span;
    return p > 0.0 ? std::min(p, 1.0) : 0.0;
}

double SweepCentre(double progress, double minX, double minY, double maxX, double maxY, double halfWidth,
                   double slope) {
    double lo = minX;
    double hi = maxX;
    if (!Reachable(minX, minY, maxX, maxY, halfWidth, slope, lo, hi)) {
        lo = Finite(minX);
        hi = Finite(maxX);
    }
    // At progress 0 the band's right edge just touches the box's lowest reach, and at 1 its left
    // edge touches the highest, so both ends of the sweep are dark.
    const double start = lo - Finite(halfWidth);
    const double end = hi + Finite(halfWidth);
    return start + (end - start) * Finite(progress);
}

std::uint8_t Blend(std::uint8_t rest, std::uint8_t shine, double weight) {
    if (!std::isfinite(weight) || weight <= 0.0) return rest;
    if (weight >= PeakBlend) return shine;
    const double r = rest;
    const double s = shine;
    // Adding 0.5 before the cut rounds to nearest: 100 towards 200 at weight 0.25 gives 125.
    return static_cast<std::uint8_t>(std::trunc((s - r) * weight + r + 0.5));
}

}  // namespace TextShineBand

namespace TextWave {
double Delay(double x, double minX, double maxX, double span) {
    if (!std::isfinite(x) || !std::isfinite(minX) || !std::isfinite(maxX)) return 0.0;
    if (!std::isfinite(span) || span <= 0.0) return 0.0;
    const double width = maxX - minX;
    if (!std::isfinite(width) || !(width > 0.0)) return 0.0;
    // With edges 100 and 300 and a span of 0.8, x = 150 waits 0.2.
    const double f = (x - minX) / width;
    if (f <= 0.0) return 0.0;
    if (f >= 1.0) return span;
    return f * span;
}
}  // namespace TextWave

}  // namespace game
