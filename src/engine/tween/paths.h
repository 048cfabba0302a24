// The shapes that tweens follow when they do not go straight.
#pragma once

#include <vector>

#include "base/math.h"
#include "base/random.h"

namespace engine {

// A Catmull-Rom curve through points, walked at an even speed.
class SmoothPath {
public:
    explicit SmoothPath(const std::vector<base::Vec2>& points);  // at least one

    base::Vec2 PointAt(float shareOfLength) const;

private:
    base::Vec2 Evaluate(float place) const;  // point n is at place n

    std::vector<base::Vec2> _controls;  // the points, with one more beyond each end
    std::vector<float> _lengths;        // from the start to each of the evenly placed samples
};

// A run of swings about a resting place, ending on it.
class Wobble {
public:
    static Wobble Punch(base::Vec2 punch, float swings, float elasticity);
    static Wobble Shake(base::Vec2 strength, float swings, float randomDegrees, bool fadeOut,
                        base::RandomGenerator& random);

    base::Vec2 OffsetAt(float progress) const;

private:
    struct Swing {
        base::Vec2 to;
        float weight;  // its part of the time
    };

    void Add(base::Vec2 to, float weight);

    std::vector<Swing> _swings;
    float _totalWeight = 0;
};

}  // namespace engine
