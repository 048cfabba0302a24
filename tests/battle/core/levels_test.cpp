/*
 * Checks the short text form in which levels describe their waves, and then every level that ships
 * with the game. The first test reads single groups and makes sure slips are refused instead of
 * being ignored. The second loads each level and looks for mistakes that the reader cannot notice,
 * such as unknown units or closed lanes.
 */
#include "core/units/enemy_wave_list.h"
#include "support/engine_test.h"
#include "support/listing.h"

namespace game {
namespace {

using Levels = support::EngineTest;

TEST_F(Levels, AGroupIsOneLine) {
    // A number before a name repeats that pest, so one moth and two aphids make three enemies.
    const auto wave = base::FromJsonText<EnemyWave>(R"(["at 12; MOTH, 2 APHID; every 1.5; column", "MOTH; lane 5"])");
    const WaveConfig& group = wave.waveConfigs.at(0);
    EXPECT_EQ(group.timeline, 12);
    EXPECT_EQ(group.offset, 1.5f);
    EXPECT_TRUE(group.isRandomLane && group.followsPreviousTank);
    ASSERT_EQ(group.enemies.size(), 3u);
    EXPECT_EQ(group.enemies[2].Name(), "ENEMY_APHID");
    EXPECT_FALSE(wave.waveConfigs.at(1).isRandomLane);

    // The slips are a lane past the fifth, a misspelt word, a group without pests and a time that
    // is no number.
    for (const char* slip : {R"(["MOTH; lane 6"])", R"(["MOTH; evry 2"])", R"(["at 3"])", R"(["MOTH; at soon"])"}) {
        EXPECT_THROW(base::FromJsonText<EnemyWave>(slip), base::JsonError) << slip;
    }
}

TEST_F(Levels, SendKnownPestsInOrderDownOpenLanes) {
    // Asking for at least a hundred keeps the test from passing over an empty or misplaced folder.
    for (const std::string& name : support::AtLeast(100, engine::ListContent("levels"))) {
        if (!name.starts_with("Level")) continue;
        SCOPED_TRACE(name);
        const BrekEnemyWaveList& level = *LoadAsset<BrekEnemyWaveList>(name);
        const std::array blocked{level.blockedLane1, level.blockedLane2, level.blockedLane3, level.blockedLane4,
                                 level.blockedLane5};
        for (const auto& preset : level.towerFromSettings)
            EXPECT_TRUE(engine::FindContent("units", preset.tower.Name())) << preset.tower.Name();
        for (const EnemyWave& wave : level.enemyWaves) {
            EXPECT_TRUE(std::ranges::is_sorted(wave.waveConfigs, {}, &WaveConfig::timeline));
            for (const WaveConfig& group : wave.waveConfigs) {
                // A group with a random lane is accepted only where no lane is blocked. A chosen
                // lane counts from 1 and the array from 0, hence the subtraction, and a lane
                // outside the five throws.
                EXPECT_FALSE(group.isRandomLane ? std::ranges::count(blocked, true) > 0
                                                : blocked.at(group.laneWantToSpawnManual - 1));
                for (const auto& pest : group.enemies)
                    EXPECT_TRUE(engine::FindContent("units", pest.Name())) << pest.Name();
            }
        }
    }
}

}  // namespace
}  // namespace game
