/*
 * Checks that frame times of differing lengths are turned into a steady sixty steps a second.
 */
#include "engine/host/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacer, GivesSixtyStepsASecondOnAnyMonitor) {
    for (const int hertz : {24, 30, 60, 75, 144, 240}) {
        FramePacer pacer;
        int steps = 0;
        for (int frame = 0; frame < 10 * hertz; ++frame) steps += pacer.StepsFor(1.0 / hertz);
        EXPECT_NEAR(steps, 600, 1) << hertz;
    }
}

TEST(FramePacer, IgnoresJitterAndDoesNotRaceAfterAStall) {
    FramePacer pacer;
    // Counted exactly, 1000 such frames would come to about 1008 steps.
    for (int frame = 0; frame < 1000; ++frame) ASSERT_EQ(pacer.StepsFor(1 / 59.5), 1);
    EXPECT_EQ(pacer.StepsFor(30), FramePacer::kMostSteps);
    // The rest of the stall is dropped, not owed to later frames.
    EXPECT_EQ(pacer.StepsFor(1 / 60.0), 1);
}

}  // namespace
}  // namespace engine
