/*
 * Measures a curve through a node's points and moves another node along it by distance. Rebuild
 * samples the curve in the node's own space and stores the running length at each sample; PointAt
 * searches those lengths, interpolates between two samples and converts the result to world space.
 * SplineAnimator keeps a distance in scaled units, advances it in Update and has Place put its
 * node there. The samples do not follow later changes to the points until Rebuild runs again.
 */
#include "engine/tween/spline.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/register.h"
#include "engine/time/clock.h"

namespace engine {

REGISTER_COMPONENT(Spline);
REGISTER_COMPONENT(SplineAnimator);

namespace {

constexpr int kSamplesPerSegment = 24;

Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

Vec2 Spline::Raw(float u) const {
    const int count = static_cast<int>(points.size());
    const int segments = closed ? count : count - 1;
    const int segment = std::clamp(static_cast<int>(std::floor(u)), 0, segments - 1);
    const float t = u - static_cast<float>(segment);
    // Gives the neighbours that the end segments lack: with four points, index -1 is point 3 on a
    // closed curve and point 0 on an open one.
    const auto at = [&](int i) {
        if (closed) return points[((i % count) + count) % count];
        return points[std::clamp(i, 0, count - 1)];
    };
    return CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), t);
}

void Spline::Rebuild() {
    _samples.clear();
    _lengths.clear();
    if (points.empty()) return;
    if (points.size() == 1) {
        _samples = {points[0]};
        _lengths = {0};
        return;
    }
    const int segments = static_cast<int>(points.size()) - (closed ? 0 : 1);
    const int total = segments * kSamplesPerSegment;
    // Includes both ends, so three points give 49 samples when open and 73 when closed, the last
    // of these lying on the first point again.
    for (int i = 0; i <= total; ++i) {
        const Vec2 point = Raw(static_cast<float>(i) / kSamplesPerSegment);
        _lengths.push_back(_samples.empty() ? 0 : _lengths.back() + glm::length(point - _samples.back()));
        _samples.push_back(point);
    }
}

float Spline::Length() const {
    return _lengths.empty() ? 0 : _lengths.back() * std::max(GetNode()->WorldScale().x, GetNode()->WorldScale().y);
}

Vec2 Spline::PointAt(float distance) const {
    if (_samples.empty()) return GetNode()->Position();
    const float scale = std::max(GetNode()->WorldScale().x, GetNode()->WorldScale().y);
    float local = scale > 0 ? distance / scale : 0;
    const float length = _lengths.back();
    // The second fmod is for negative distances: on a length of 10, -1 becomes 9.
    if (closed && length > 0) local = std::fmod(std::fmod(local, length) + length, length);
    local = std::clamp(local, 0.0f, length);
    const auto next = std::ranges::lower_bound(_lengths, local);
    if (next == _lengths.begin()) return GetNode()->ToWorld(_samples.front());
    if (next == _lengths.end()) return GetNode()->ToWorld(_samples.back());
    const size_t i = next - _lengths.begin();
    const float span = _lengths[i] - _lengths[i - 1];
    const float share = span > 0 ? (local - _lengths[i - 1]) / span : 0;
    return GetNode()->ToWorld(_samples[i - 1] + (_samples[i] - _samples[i - 1]) * share);
}

Vec2 Spline::TangentAt(float distance) const {
    const Vec2 ahead = PointAt(distance + 0.01f);
    const Vec2 behind = PointAt(distance - 0.01f);
    const Vec2 step = ahead - behind;
    // Both points coincide on a curve without length, and normalizing a zero step would give no
    // usable direction.
    return glm::length(step) > 0 ? glm::normalize(step) : Vec2(1, 0);
}

void SplineAnimator::Play(float fromDistance) {
    _distance = fromDistance;
    _direction = 1;
    _playing = spline != nullptr;
    if (_playing) Place();
}

void SplineAnimator::Update() {
    if (!_playing || !spline) return;
    const float length = spline->Length();
    _distance += speed * _direction * DeltaTime();
    // Without a length there is nothing to wrap, and fmod by zero would turn the distance into
    // NaN.
    if (length <= 0) return Place();
    switch (loop) {
        case SplineLoop::Once:
            if (_distance >= length) {
                _distance = length;
                // Cleared before the event, so that a handler may call Play again; returning right
                // after it leaves that new run untouched.
                _playing = false;
                Place();
                onEnd.Raise();
                return;
            }
            break;
        case SplineLoop::Loop: _distance = std::fmod(_distance, length); break;
        case SplineLoop::PingPong:
            if (_distance > length || _distance < 0) {
                // What was travelled past the end is dropped: at 10.4 on a length of 10, the way
                // back starts from 10.
                _direction = -_direction;
                _distance = std::clamp(_distance, 0.0f, length);
            }
            break;
    }
    Place();
}

void SplineAnimator::Place() {
    GetNode()->SetPosition(spline->PointAt(_distance));
    if (faceForward) {
        // The tangent points towards growing distance, so it is turned round for the way back of a
        // PingPong.
        const Vec2 tangent = spline->TangentAt(_distance) * _direction;
        GetNode()->SetWorldRotation(std::atan2(tangent.y, tangent.x) * base::kRadToDeg);
    }
}

}  // namespace engine
