/*
 * Checks how FrameWait picks the moment to stop waiting: the deadline, less the time to build,
 * less an allowance learnt from late wakes. Until gives that moment and Woke reports how the wait
 * went, which shapes the next one. The times are made up, so nothing sleeps.
 */
#include "engine/render/frame_wait.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = FrameWait::Clock;

TEST(FrameWait, EndsEarlierByHowLateWakesHaveLatelyBeenAndBuildsAgainOnlyInTime) {
    FrameWait wait;
    const Clock::time_point deadline = Clock::time_point() + 12ms;
    EXPECT_EQ(wait.Until(deadline, 1ms), deadline - 1ms) << "the time to build the list again";

    // Plays a wait that began 5 ms before its end and woke late by the given time.
    const auto waitFor = [&](Clock::duration late) {
        const Clock::time_point until = wait.Until(deadline, 1ms);
        wait.Woke(until - 5ms, until, until + late);
    };
    waitFor(3ms);
    // 1 ms to build and 3 ms for the late wake.
    EXPECT_EQ(wait.Until(deadline, 1ms), deadline - 4ms);
    waitFor(0ms);
    EXPECT_LT(wait.Until(deadline, 1ms), deadline - 3500us) << "one punctual wake does not undo a late one";
    waitFor(20ms);
    EXPECT_EQ(wait.Allowance(), FrameWait::kMostAllowance) << "however late, the frame still waits a while";
    for (int frame = 0; frame < 60; ++frame) waitFor(0ms);
    EXPECT_LT(wait.Allowance(), 200us);

    const Clock::duration before = wait.Allowance();
    wait.Woke(deadline + 1ms, deadline, deadline + 9ms);
    EXPECT_EQ(wait.Allowance(), before) << "a wait whose end had passed before it began never slept";

    EXPECT_TRUE(FrameWait::RoomToBuildAgain(deadline - 2ms, 2ms, deadline));
    // A build may run past the deadline by kLeeway, but no further.
    EXPECT_TRUE(FrameWait::RoomToBuildAgain(deadline - 2ms, 2ms + FrameWait::kLeeway, deadline));
    EXPECT_FALSE(FrameWait::RoomToBuildAgain(deadline - 1ms, 2ms + FrameWait::kLeeway, deadline));
}

}  // namespace
}  // namespace engine
