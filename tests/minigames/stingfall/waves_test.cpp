#include <gtest/gtest.h>

#include "minigames/stingfall/logic/waves.h"

namespace game::stingfall {
namespace {

bool InArena(float x) {
    return x >= -16 && x <= 16;
}

TEST(StingfallWaves, TheIntervalIsACoinBetweenItsBounds) {
    EXPECT_FLOAT_EQ(PickInterval(1, 3, 0.51f), 1);
    EXPECT_FLOAT_EQ(PickInterval(1, 3, 0.5f), 3);
    // Drawn anew each frame: never before the smaller bound, at the latest just past the larger.
    FiringTimer timer;
    int frame = 0;
    bool fired = false;
    while (!fired && frame < 1000) {
        ++frame;
        fired = timer.Step(0.25f, PickInterval(1, 3, 0.0f));
    }
    EXPECT_EQ(frame, 13);
}

// A firing places something when its draw is not above the pattern's chance: a chance of 1 always places, 0 only on
// a draw of exactly 0.
TEST(StingfallWaves, AFiringPlacesWhenItsDrawIsWithinThePatternsChance) {
    const struct {
        float roll, chance;
        bool places;
    } cases[] = {{0, 1, true},       {0.999f, 1, true},  {1, 1, true},         {0, 0, true},
                 {0.001f, 0, false}, {0.5f, 0.5f, true}, {0.51f, 0.5f, false}, {0.2f, 0.25f, true}};
    for (const auto& c : cases) EXPECT_EQ(Invokes(c.roll, c.chance), c.places) << c.roll << " against " << c.chance;
}

TEST(StingfallWaves, AChainFollowsItsNextWaveAndRestartsOneWithout) {
    WaveTable table;
    table.composites = {{.name = "a", .validTime = 1, .nextWave = "b"},
                        {.name = "b", .validTime = 1},
                        {.name = "c", .isInfinite = true, .validTime = 1}};
    WaveChain chain(&table);
    EXPECT_FALSE(chain.Step(1));
    EXPECT_TRUE(chain.Step(0.1f));
    EXPECT_EQ(chain.Current().name, "b");
    EXPECT_TRUE(chain.Step(1.1f));
    EXPECT_EQ(chain.Current().name, "b");  // no next wave: the same composite again
    table.composites[1].nextWave = "c";
    EXPECT_TRUE(chain.Step(1.1f));
    EXPECT_FALSE(chain.Step(1000));  // infinite
    EXPECT_EQ(chain.Current().name, "c");
}

TEST(StingfallWaves, RowsCoverTheArenaFromBumbleOutwards) {
    const Row middle = RowSlots(0, 2, InArena);
    EXPECT_EQ(middle.left.front(), 0);
    EXPECT_EQ(middle.left.back(), -16);
    EXPECT_EQ(middle.right.front(), 2);
    EXPECT_EQ(middle.right.back(), 16);
    EXPECT_EQ(middle.left.size() + middle.right.size(), 17u);
    // At the left border nothing lies to his left; the slot above him comes from the left routine.
    const Row atBorder = RowSlots(-16, 2, InArena);
    EXPECT_EQ(atBorder.left, std::vector<float>{-16});
    EXPECT_EQ(atBorder.right.front(), -14);
}

TEST(StingfallWaves, LaddersAndZigZags) {
    const Ladder ladder = LadderPoints(0, 20, 2, 0.5f, InArena);
    EXPECT_FLOAT_EQ(ladder.left[1].x, -2);
    EXPECT_FLOAT_EQ(ladder.left[1].y, 19.5f);
    EXPECT_FLOAT_EQ(ladder.right[0].x, 2);
    EXPECT_FLOAT_EQ(ladder.right[0].y, 20.5f);
    EXPECT_EQ(ZigZagPoints(0, -5.5f, 4, 20, 6, 3, InArena).size(), 5u);
    const auto one = ZigZagPoints(1, -5.5f, 1, 20, 6, 3, InArena);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FLOAT_EQ(one[0].x, 1);
    EXPECT_FLOAT_EQ(one[0].y, 14.5f);
    EXPECT_EQ(ZigZagPoints(0, 0, 0, 20, 6, 3, InArena).size(), 1u);
    // Near a border the points past it are skipped.
    EXPECT_EQ(ZigZagPoints(12, 0, 4, 20, 6, 3, InArena).size(), 3u);
}

TEST(StingfallWaves, FansAndBursts) {
    const auto three = FanVelocities(3, 2, 5);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_FLOAT_EQ(three[0].x, -2);
    EXPECT_FLOAT_EQ(three[1].x, 0);
    EXPECT_FLOAT_EQ(three[2].x, 2);
    const auto four = FanVelocities(4, 2, 5);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_FLOAT_EQ(four[0].x, -4);
    EXPECT_FLOAT_EQ(four[1].x, -2);
    EXPECT_FLOAT_EQ(four[2].x, 2);
    EXPECT_FLOAT_EQ(four[3].x, 4);
    EXPECT_TRUE(FanVelocities(0, 2, 5).empty());
    EXPECT_EQ(BurstCount(2, 5, 0), 2);
    EXPECT_EQ(BurstCount(2, 5, 0.999f), 4);
    EXPECT_EQ(BurstCount(2, 5, 1), 4);
    EXPECT_EQ(BurstCount(3, 3, 0.7f), 3);
}

}  // namespace
}  // namespace game::stingfall
