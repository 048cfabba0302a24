// A smooth path through points (a creature's flight, a platform's round), and what moves a node along it.
// The curve passes through every point (Catmull-Rom); a closed one comes back to its first point. Positions along it
// are by distance, so a node on it keeps an even speed.
#pragma once

#include <vector>

#include "base/named_enum.h"
#include "engine/scene/component.h"

namespace engine {

class Spline final : public Component {
public:
    std::vector<Vec2> points;  // in the node's space
    bool closed = false;
    FIELDS(points, closed);

    float Length() const;
    Vec2 PointAt(float distance) const;    // in world space; clamped to the ends of an open curve
    Vec2 TangentAt(float distance) const;  // the unit direction there
    // The curve's point at a share t of its length, from 0 to 1.
    Vec2 Evaluate(float t) const { return PointAt(t * Length()); }

    void OnCreate() override { Rebuild(); }
    void Rebuild();  // after changing the points

private:
    Vec2 Raw(float u) const;      // by curve parameter, over all segments
    std::vector<float> _lengths;  // cumulative, of fine samples
    std::vector<Vec2> _samples;
};

NAMED_ENUM(SplineLoop, Once, Loop, PingPong);

class SplineAnimator final : public Component {
public:
    Ref<Spline> spline;
    float speed = 1;  // world units a second of game time
    SplineLoop loop = SplineLoop::Loop;
    bool faceForward = false;  // turns the node along the curve
    bool playOnEnable = true;
    FIELDS(spline, speed, loop, faceForward, playOnEnable);

    Event<> onEnd;  // a Once run has arrived

    void Play(float fromDistance = 0);
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    float Distance() const { return _distance; }

    void OnEnable() override {
        if (playOnEnable) Play();
    }
    void Update() override;

private:
    void Place();

    float _distance = 0;
    float _direction = 1;
    bool _playing = false;
};

}  // namespace engine
