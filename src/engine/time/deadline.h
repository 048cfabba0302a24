// A moment on one of the frame clocks that is never reached in the frame that set it.
#pragma once

#include "engine/time/clock.h"

namespace engine {

struct Deadline {
    static constexpr double kSlackSeconds = 1e-5;  // so that 60 frames reach 1 s however they were rounded

    static Deadline After(float seconds, Clock clock) { return {clock, TimeOn(clock) + seconds, FrameCount()}; }
    bool IsReached() const { return TimeOn(clock) + kSlackSeconds >= time && FrameCount() > setInFrame; }

    Clock clock = Clock::Real;
    double time = 0;
    std::int64_t setInFrame = 0;
};

}  // namespace engine
