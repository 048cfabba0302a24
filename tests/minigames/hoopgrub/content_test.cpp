#include <set>

#include "engine/assets/content.h"
#include "minigames/hoopgrub/logic/scoring.h"
#include "support/engine_test.h"

namespace game::hoopgrub {
namespace {

using HoopgrubContent = support::EngineTest;

// The shipped chain: it closes, changes pace and visibility, and its break laps can be passed by a steady finger.
TEST_F(HoopgrubContent, TheLapChainClosesAndEveryBreakLapCanBePassed) {
    LapChain chain(engine::LoadContent<LapTable>("Configs", "HoopgrubLaps"));
    std::set<std::string> seen;
    std::set<float> speeds;
    bool hidden = false;
    while (seen.insert(chain.Current().name).second) {
        const LapData& lap = chain.Current();
        speeds.insert(lap.GlobalTimeScale());
        hidden |= !lap.visible;
        EXPECT_LE(lap.minDeviation, 20) << lap.name;
        EXPECT_LE(lap.maxDeviation, 20) << lap.name;
        if (lap.breakLap) {
            EXPECT_LE(lap.breakLap->validTime, 5) << lap.name;
            EXPECT_LT(lap.breakLap->requiredTap, lap.breakLap->validTime / BreakLap::kMinTapGap / 2) << lap.name;
        }
        chain.Advance();
    }
    EXPECT_GE(speeds.size(), 3u);
    EXPECT_TRUE(hidden);
    EXPECT_NEAR(chain.DataIndex().degreeCheckChangeIndex, 45, 5);
}

}  // namespace
}  // namespace game::hoopgrub
