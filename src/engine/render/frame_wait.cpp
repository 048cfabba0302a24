#include "engine/render/frame_wait.h"

#include <algorithm>

namespace engine {

FrameWait::Clock::time_point FrameWait::Until(Clock::time_point deadline, Clock::duration building) const {
    return deadline - building - _allowance;
}

// The latest lateness counts at once; an earlier one fades over a few dozen waits.
void FrameWait::Woke(Clock::time_point began, Clock::time_point until, Clock::time_point woke) {
    if (until <= began) {
        return;  // it never slept
    }
    const Clock::duration late = std::max(woke - until, Clock::duration::zero());
    _allowance = std::min(std::max(late, _allowance * 15 / 16), kMostAllowance);
}

bool FrameWait::RoomToBuildAgain(Clock::time_point now, Clock::duration building, Clock::time_point deadline) {
    return now + building <= deadline + kLeeway;
}

}  // namespace engine
