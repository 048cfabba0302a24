/*
 * Works out positions along a smooth curve and the offsets of punches and shakes. SmoothPath
 * measures its curve once, in the constructor, and PointAt uses that table to turn a share of the
 * length into a place on the curve. Punch and Shake build a Wobble as a list of weighted swings,
 * which OffsetAt walks from the start on each call.
 */
#include "engine/tween/paths.h"

#include "engine/tween/ease.h"

namespace engine {
namespace {

using base::Vec2;

constexpr int kSamplesPerSegment = 10;

// At least two, because the last swing goes to zero and needs one before it to come back from.
int SwingCount(float swings) {
    return std::max(base::TruncateToInt(swings), 2);
}

}  // namespace

SmoothPath::SmoothPath(const std::vector<Vec2>& points) : _controls(points) {
    if (_controls.size() == 1) _controls.push_back(_controls.front());
    const size_t segments = _controls.size() - 1;
    // Mirrors the neighbour through each end point, so that the end segments have four controls
    // too: points at 0 and 10 gain 20 and -10.
    _controls.push_back(2.0f * _controls[segments] - _controls[segments - 1]);
    _controls.insert(_controls.begin(), 2.0f * _controls[0] - _controls[1]);

    _lengths.push_back(0);
    Vec2 previous = points.front();
    for (size_t sample = 1; sample <= segments * kSamplesPerSegment; ++sample) {
        const Vec2 point = Evaluate(static_cast<float>(sample) / kSamplesPerSegment);
        _lengths.push_back(_lengths.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vec2 SmoothPath::PointAt(float shareOfLength) const {
    const float length = std::max(shareOfLength, 0.0f) * _lengths.back();
    const auto next = std::upper_bound(_lengths.begin(), _lengths.end(), length);
    // Reached from a share of 1 on, and by a path without length. The second to last control is
    // the last real point.
    if (next == _lengths.end()) return _controls[_controls.size() - 2];

    const float sample =
        static_cast<float>(next - 1 - _lengths.begin()) + base::InverseLerp(*(next - 1), *next, length);
    return Evaluate(sample / kSamplesPerSegment);
}

Vec2 SmoothPath::Evaluate(float place) const {
    // The end of the curve has no segment of its own: with three points, place 2 gives segment 1
    // and t = 1.
    const size_t segment = std::min(static_cast<size_t>(place), _controls.size() - 4);
    const float t = place - static_cast<float>(segment);
    const Vec2 before = _controls[segment];
    const Vec2 from = _controls[segment + 1];
    const Vec2 to = _controls[segment + 2];
    const Vec2 after = _controls[segment + 3];

    const Vec2 linear = to - before;
    const Vec2 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vec2 cubic = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (linear + t * (square + t * cubic));
}

// Each swing is weaker and slower than the one before.
Wobble Wobble::Punch(Vec2 punch, float swings, float elasticity) {
    Wobble wobble;
    const int count = SwingCount(swings);
    for (int i = 0; i < count; ++i) {
        // Four swings have strengths 1, 0.75, 0.5 and 0, and their weights 1 to 4 give them 10,
        // 20, 30 and 40% of the time.
        const float strength = i == count - 1 ? 0 : 1 - static_cast<float>(i) / count;
        const float side = i % 2 == 0 ? 1 : -base::Clamp01(elasticity);
        wobble.Add(punch * strength * side, i + 1);
    }
    return wobble;
}

Wobble Wobble::Shake(Vec2 strength, float swings, float randomDegrees, bool fadeOut, base::RandomGenerator& random) {
    Wobble wobble;
    const int count = SwingCount(swings);
    float degrees = random.Float(0, 360);
    for (int i = 0; i < count; ++i) {
        const float fade = fadeOut ? 1 - static_cast<float>(i) / count : 1;
        const Vec2 to = i == count - 1 ? Vec2(0) : base::Rotated({fade, 0}, degrees) * strength;
        wobble.Add(to, fadeOut ? i + 1 : 1);
        // About half a turn, so each swing crosses to the other side; with no random degrees the
        // shake stays on one line.
        degrees += 180 + random.Float(-randomDegrees, randomDegrees);
    }
    return wobble;
}

Vec2 Wobble::OffsetAt(float progress) const {
    float left = progress * _totalWeight;
    Vec2 from{};
    for (const Swing& swing : _swings) {
        if (left < swing.weight) return base::Lerp(from, swing.to, Eased(Ease::OutQuad, left / swing.weight));
        left -= swing.weight;
        from = swing.to;
    }
    return from;
}

void Wobble::Add(Vec2 to, float weight) {
    _swings.push_back({to, weight});
    _totalWeight += weight;
}

}  // namespace engine
