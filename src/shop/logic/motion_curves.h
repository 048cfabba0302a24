// The eases and oscillations that the promotion popup's motion is made of. Everything here is a pure function of its
// arguments, so any moment of an animation can be computed directly, in any order.
#pragma once

#include <cmath>
#include <cstdint>

namespace game {

// Reads NaN and both infinities as 0, so that a bad number in authored motion never spreads.
constexpr double Finite(double value) {
    return (value == value && value - value == 0.0) ? value : 0.0;
}

enum class MotionEase : std::int32_t {
    Linear = 0,
    InQuad = 1,
    OutQuad = 2,
    InOutQuad = 3,
    InOutSine = 4,
    OutSine = 5,
    InSine = 6,
    OutCubic = 7,
    OutBack = 8,
    InBack = 9,
    OutBounce = 10,
};

namespace MotionCurves {
constexpr double DefaultOvershoot = 1.70158;
constexpr int MaxSegments = 1000;
constexpr double HalfPi = 1.5707963267948966;
constexpr double RadiansPerDegree = 0.017453292519943295;

// 0 at or before t = 0 and 1 at or after t = 1 for every ease; an unknown ease is linear.
double Ease(MotionEase ease, double t, double overshoot = DefaultOvershoot);
double OutQuad(double t);
double OutBounce(double t);

// Punches and shakes are chains of short segments, `vibrato` a second, counted in single precision.
int SegmentCount(double duration, int vibrato);
// Where segment `segment` of `count` ends, as a fraction of the whole; weighted segments lengthen one by one.
double EndFraction(int count, bool weighted, int segment);
int SegmentAt(int count, bool weighted, double fraction, double& start, double& end);
double SegmentSeconds(double duration, int vibrato, bool weighted, int segment);
inline double PunchSegmentSeconds(double duration, int vibrato, int segment) {
    return SegmentSeconds(duration, vibrato, true, segment);
}
inline double ShakeSegmentSeconds(double duration, int vibrato, bool fadeOut, int segment) {
    return SegmentSeconds(duration, vibrato, fadeOut, segment);
}
double Local(double fraction, double start, double end);
constexpr double Lerp(double from, double to, double t) {
    return to * t + (1.0 - t) * from;
}

double Elasticity(double elasticity);
double PunchPoint(int count, double elasticity, int waypoint);
double PunchWaypoint(double duration, int vibrato, double elasticity, int waypoint);
// A punch of unit amplitude: out, back past rest by the elasticity, smaller each time, and home at the end.
double Punch(double duration, int vibrato, double elasticity, double seconds);
double ShakePoint(double strength, int count, bool fadeOut, double angleDegrees, int waypoint);
// One axis of a planar shake whose direction turns by about half a circle, give or take `randomness` degrees.
double Shake(double strength, double duration, int vibrato, double randomness, bool fadeOut, std::int32_t seed,
             double seconds);
// The output mix of a SplitMix64 generator, which every random draw of the popup's motion goes through.
std::uint64_t SplitMix(std::uint64_t z);
// A number in [0, 1) that depends only on the seed and the index.
double Unit(std::int32_t seed, std::int32_t index);
}  // namespace MotionCurves

}  // namespace game
