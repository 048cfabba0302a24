/*
 * Evaluates easing curves, punches and shakes at one given moment. Punch and Shake split the
 * duration with SegmentCount, find the running segment with SegmentAt and the progress inside it
 * with Local, then blend the waypoints at its two ends. Nothing is kept between calls; Shake
 * rebuilds its random turns from the seed each time.
 */
#include "shop/logic/motion_curves.h"

#include <algorithm>
#include <numbers>

namespace game::MotionCurves {

double Ease(MotionEase ease, double t, double s) {
    t = Finite(t);
    s = Finite(s);
    // The ends are settled before the switch, so rounding in a formula cannot leave a finished
    // motion slightly off its target.
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    constexpr double pi = std::numbers::pi;
    switch (ease) {
        case MotionEase::InQuad: return t * t;
        case MotionEase::OutQuad: return OutQuad(t);
        case MotionEase::InOutQuad: {
            const double u = 2.0 * t;
            if (u < 1.0) return 0.5 * u * u;
            return -0.5 * ((u - 1.0) * (u - 3.0) - 1.0);
        }
        case MotionEase::InOutSine: return -0.5 * (std::cos(pi * t) - 1.0);
        case MotionEase::OutSine: return std::sin(t * HalfPi);
        case MotionEase::InSine: return 1.0 - std::cos(t * HalfPi);
        case MotionEase::OutCubic: {
            const double a = t - 1.0;
            return a * a * a + 1.0;
        }
        case MotionEase::OutBack: {
            const double a = t - 1.0;
            // With s at 1.70158 and t at 0.5, a is -0.5 and the result about 1.088: past the
            // target before it settles at 1.
            return a * a * (s + a * (s + 1.0)) + 1.0;
        }
        case MotionEase::InBack: return t * t * (t * (s + 1.0) - s);
        case MotionEase::OutBounce: return OutBounce(t);
        default: return t;
    }
}

double OutQuad(double t) {
    return -t * (t - 2.0);
}

double OutBounce(double t) {
    if (t < 1.0 / 2.75) return 7.5625 * t * t;
    if (t < 2.0 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

int SegmentCount(double duration, int vibrato) {
    const float product = static_cast<float>(Finite(duration)) * static_cast<float>(vibrato);
    // The negated test also sends NaN to 2, the fewest segments that go out and come home. A
    // motion of 0.45 seconds at vibrato 18 makes 8.1, cut to 8.
    if (!(product >= 2.0f)) return 2;
    // Capped before the cast, since converting a float too large for int is undefined.
    if (product >= static_cast<float>(MaxSegments)) return MaxSegments;
    return static_cast<int>(product);
}

double EndFraction(int count, bool weighted, int segment) {
    if (segment < 0) return 0.0;
    if (segment >= count - 1) return 1.0;
    const double n = count;
    const double i = segment;
    // Weighted lengths grow as 1, 2, 3 and so on: four segments end at 0.1, 0.3, 0.6 and 1.
    return weighted ? (i + 1.0) * (i + 2.0) / (n * (n + 1.0)) : (i + 1.0) / n;
}

int SegmentAt(int count, bool weighted, double fraction, double& start, double& end) {
    if (count <= 1) {
        start = 0.0;
        end = 1.0;
        return 0;
    }
    int segment = count - 1;
    // A fraction right on a boundary belongs to the segment that ends there; one past the last
    // boundary tested falls to the final segment.
    for (int i = 0; i <= count - 2; ++i) {
        if (EndFraction(count, weighted, i) >= fraction) {
            segment = i;
            break;
        }
    }
    start = segment == 0 ? 0.0 : EndFraction(count, weighted, segment - 1);
    end = EndFraction(count, weighted, segment);
    return segment;
}

double SegmentSeconds(double duration, int vibrato, bool weighted, int segment) {
    duration = Finite(duration);
    const int count = SegmentCount(duration, vibrato);
    if (duration <= 0.0 || segment < 0 || segment >= count) return 0.0;
    return duration * (EndFraction(count, weighted, segment) - EndFraction(count, weighted, segment - 1));
}

double Local(double fraction, double start, double end) {
    const double span = end - start;
    // An empty span acts as a step at its end, which avoids a division by zero.
    if (!(span > 0.0)) return fraction >= end ? 1.0 : 0.0;
    return std::clamp((fraction - start) / span, 0.0, 1.0);
}

double Elasticity(double elasticity) {
    return std::clamp(Finite(elasticity), 0.0, 1.0);
}

double PunchPoint(int count, double elasticity, int waypoint) {
    if (waypoint < 1) return 1.0;
    if (waypoint >= count - 1) return 0.0;
    const double a = static_cast<double>(count - waypoint) / count;
    // Odd waypoints lie on the far side of rest. With four segments and an elasticity of 0.6 the
    // points are 1, -0.45, 0.5 and 0.
    return waypoint % 2 == 0 ? a : -elasticity * a;
}

double PunchWaypoint(double duration, int vibrato, double elasticity, int waypoint) {
    const int count = SegmentCount(duration, vibrato);
    if (waypoint < 0 || waypoint >= count) return 0.0;
    return PunchPoint(count, Elasticity(elasticity), waypoint);
}

double Punch(double duration, int vibrato, double elasticity, double seconds) {
    seconds = Finite(seconds);
    duration = Finite(duration);
    if (seconds >= duration || duration <= 0.0 || seconds <= 0.0) return 0.0;
    const int count = SegmentCount(duration, vibrato);
    const double e = Elasticity(elasticity);
    double start = 0.0;
    double end = 1.0;
    const int segment = SegmentAt(count, true, seconds / duration, start, end);
    // Waypoint k is where segment k ends, so the first segment sets out from rest.
    const double from = segment == 0 ? 0.0 : PunchPoint(count, e, segment - 1);
    const double to = PunchPoint(count, e, segment);
    const double q = OutQuad(Local(seconds / duration, start, end));
    return to * q + from * (1.0 - q);
}

double ShakePoint(double strength, int count, bool fadeOut, double angleDegrees, int waypoint) {
    if (waypoint >= count - 1) return 0.0;
    const double amplitude = fadeOut ? (count - waypoint) * strength / count : strength;
    return std::cos(angleDegrees * RadiansPerDegree) * amplitude;
}

double Shake(double strength, double duration, int vibrato, double randomness, bool fadeOut, std::int32_t seed,
             double seconds) {
    seconds = Finite(seconds);
    duration = Finite(duration);
    strength = Finite(strength);
    if (seconds >= duration || strength == 0.0 || duration <= 0.0 || seconds <= 0.0) return 0.0;
    const int count = SegmentCount(duration, vibrato);
    double start = 0.0;
    double end = 1.0;
    const int segment = SegmentAt(count, fadeOut, seconds / duration, start, end);
    const double spread = std::abs(Finite(randomness));
    double angle = Unit(seed, 0) * 360.0;
    double from = 0.0;
    double to = ShakePoint(strength, count, fadeOut, angle, 0);
    // Each angle builds on the one before, so the walk starts from segment 0 on every call. With a
    // randomness of 90, one turn is between 90 and 270 degrees.
    for (int k = 1; k <= segment; ++k) {
        angle = std::fmod(angle - 180.0 + spread * (2.0 * Unit(seed, k) - 1.0), 360.0);
        from = to;
        to = ShakePoint(strength, count, fadeOut, angle, k);
    }
    const double q = Local(seconds / duration, start, end);
    return to * q + from * (1.0 - q);
}

std::uint64_t SplitMix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Unit(std::int32_t seed, std::int32_t index) {
    // The seed fills the high half and the index the low half. Going through uint32 keeps a
    // negative index from spreading its sign bits over the seed.
    const std::uint64_t x =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) << 32) | static_cast<std::uint32_t>(index);
    // SplitMix maps 0 to 0, so the added constant keeps seed 0 with index 0 from drawing 0. A
    // double holds the 53 remaining bits exactly, so the result stays below 1.
    return static_cast<double>(SplitMix(x + 0x9E3779B97F4A7C15ull) >> 11) * 0x1.0p-53;
}

}  // namespace game::MotionCurves
