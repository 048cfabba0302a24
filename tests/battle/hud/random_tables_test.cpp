// The tables of the two dealing modes, as the levels that use them name them.
#include "core/units/enemy_wave_list.h"
#include "support/engine_test.h"
#include "support/listing.h"

namespace game {
namespace {

using RandomTables = support::EngineTest;

// The tower roll goes no higher than 99, so a group past a running total of 100 could never be dealt.
TEST_F(RandomTables, EveryTowerColumnTotalsAtMostAHundredAndEveryLevelDealsSomething) {
    int dealingLevels = 0;
    for (const std::string& name : support::AtLeast(100, engine::ListContent("levels"))) {
        SCOPED_TRACE(name);
        const BrekEnemyWaveList& level = *LoadAsset<BrekEnemyWaveList>(name);
        if (level.coreGamePlay == BrekCoreGamePlay::CORE_GAMEPLAY_3) {
            ASSERT_TRUE(level.towerUseRandomLogic);
            int appear = 0, noHive = 0, noSupport = 0;
            for (const TowerDataRandom& group : level.towerUseRandomLogic->towers) {
                appear += group.appearPercent;
                noHive += group.percentIfNoHive;
                noSupport += group.percentIfNotUnlockAnySupport;
            }
            EXPECT_LE(appear, 100);
            EXPECT_LE(noHive, 100);
            EXPECT_LE(noSupport, 100);
            EXPECT_GT(std::min({appear, noHive, noSupport}), 0);
            ++dealingLevels;
        }
        if (level.coreGamePlay == BrekCoreGamePlay::CORE_GAMEPLAY_4) {
            ASSERT_TRUE(level.powerUpUseRandomLogic);
            int total = 0;
            for (const PowerUpDataRandom& candidate : level.powerUpUseRandomLogic->powerUps) {
                EXPECT_TRUE(candidate.powerUp) << "a candidate without a power-up";
                total += candidate.appearPercent;
            }
            EXPECT_GT(total, 0);
            ++dealingLevels;
        }
    }
    EXPECT_GT(dealingLevels, 0);
}

}  // namespace
}  // namespace game
