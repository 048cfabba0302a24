// One touch, from the moment it comes down until it lifts. The held mouse button is a finger too.
#pragma once

#include <memory>

#include "engine/types.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Finger {
    int index = 0;  // the lowest number that was free as it came down
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};  // screen space
    Vec2 startPosition{};
    Vec2 delta{};   // since the last frame
    float age = 0;  // real seconds

    bool IsTouching() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

// The record is kept up to date, may be held after the finger has lifted, and is never reused.
using FingerPtr = std::shared_ptr<const Finger>;

}  // namespace engine
