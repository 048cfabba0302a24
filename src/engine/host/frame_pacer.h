// Turns the time between two drawn frames into a number of updates, so that the game steps 60 times a second on any
// monitor.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/time/clock.h"

namespace engine {

class FramePacer {
public:
    // After a longer stall the game slows down instead of racing to catch up.
    static constexpr int kMostSteps = 6;

    int StepsFor(double seconds) {
        const double frames = seconds / kFrameSeconds;
        // A 60 Hz monitor's frames jitter; without this they would now and then get no step, or two.
        _owed += std::abs(frames - 1) < kJitter ? 1 : std::min<double>(frames, kMostSteps);
        const int steps = static_cast<int>(_owed);
        _owed -= steps;
        return steps;
    }

private:
    static constexpr double kJitter = 0.02;

    double _owed = 0.5;  // frames; starting half way keeps it clear of the edge between two counts
};

}  // namespace engine
