#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "minigames/hoopgrub/logic/scoring.h"

namespace game::hoopgrub {
namespace {

TEST(BreakLapTest, TheTapInTheLastFrameStillCountsAndTheOutcomeComesOnce) {
    BreakLap lap;
    lap.Open({2, 0.5f});
    EXPECT_EQ(lap.Update(0.2f, true), std::nullopt);
    EXPECT_EQ(lap.Update(0.31f, true), std::optional{true});  // time is up, but the tap came first
    EXPECT_EQ(lap.Update(0.1f, true), std::nullopt);
    lap.Open({2, 0.5f});
    EXPECT_EQ(lap.Update(0.6f, false), std::optional{false});
    EXPECT_EQ(lap.Update(0.1f, true), std::nullopt);
}

// Taps closer together than 0.15 s count once: mashing faster than that does not pass a break lap sooner.
TEST(BreakLapTest, TapsCloserThanASeventhOfASecondCountOnce) {
    BreakLap lap;
    lap.Open({3, 5});
    const struct {
        float after;
        int counted;
    } taps[] = {{0.16f, 1}, {0.1f, 1}, {0.06f, 2}, {0.149f, 2}, {0.002f, 3}};
    for (const auto& tap : taps) {
        lap.Update(tap.after, true);
        EXPECT_EQ(lap.Taps(), tap.counted) << tap.after;
    }
    EXPECT_TRUE(lap.Finished());
}

// Without its taps, a break lap fails once its whole time has passed, and not a frame before.
TEST(BreakLapTest, ItFailsOnlyOnceItsTimeIsUp) {
    for (const auto& [used, outcome] :
         {std::pair{2.98f, std::optional<bool>{}}, {3.0f, std::optional<bool>{}}, {3.02f, std::optional{false}}}) {
        BreakLap lap;
        lap.Open({5, 3});
        EXPECT_EQ(lap.Update(used, false), outcome) << used;
    }
}

// The circle turns 90 degrees a second at a lap setting's slowest and twice that at its fastest.
TEST(LapChainTest, ASettingsPaceRunsFromOnceToTwiceTheBaseSpeed) {
    for (const auto& [timePointToPoint, scale] : {std::pair{1.0f, 1.0f}, {0.5f, 1.5f}, {0.0f, 2.0f}}) {
        const LapData lap{.timePointToPoint = timePointToPoint};
        EXPECT_FLOAT_EQ(lap.GlobalTimeScale(), scale) << timePointToPoint;
    }
}

TEST(LapChainTest, RefusesAChainWithABrokenLinkOrNoLapsToPlay) {
    const struct {
        std::string defaultLap, next;
        int laps;
    } cases[] = {{"missing", "a", 1}, {"a", "missing", 1}, {"a", "a", 0}};
    for (const auto& c : cases) {
        LapTable t;
        t.defaultLap = c.defaultLap;
        t.laps = {{.name = "a", .numOfLaps = c.laps, .nextLap = c.next}};
        EXPECT_THROW(LapChain{t}, std::invalid_argument) << c.defaultLap << c.next;
    }
}

}  // namespace
}  // namespace game::hoopgrub
