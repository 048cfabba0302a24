// The first thirty levels against their lessons: a lesson whose tower, tile, lane or nest is missing from its level
// closes for good the first time it is played, so every level must hold what its lesson points at.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/units/enemy_wave_list.h"
#include "core/units/tower.h"
#include "engine/assets/content.h"
#include "offline/logic/powerup_catalog.h"
#include "support/engine_test.h"

namespace game {
namespace {

using TutorialLevels = support::EngineTest;
using Codes = std::vector<std::string>;

constexpr int kLastLessonLevel = 30;

const BrekEnemyWaveList& Level(int number) {
    return *LoadAsset<BrekEnemyWaveList>(fmt::format("Level{:03}", number));
}

template <class List, class Item>
bool Holds(const List& list, const Item& item) {
    return std::ranges::find(list, item) != list.end();
}

int Cost(std::string_view tower) {
    return LoadAsset<BrekTower>(tower)->cost;
}

Codes Presets(int number) {
    Codes codes;
    for (const BrekTowerLevelSetting& preset : Level(number).towerFromSettings) codes.push_back(preset.tower.Name());
    return codes;
}

bool IsTaken(int number, int x, int y) {
    return std::ranges::any_of(Level(number).towerFromSettings, [&](const BrekTowerLevelSetting& preset) {
        return preset.position == base::Vec2(x, y);
    });
}

std::vector<int> OpenLanes(int number) {
    const BrekEnemyWaveList& level = Level(number);
    const bool blocked[] = {level.blockedLane1, level.blockedLane2, level.blockedLane3, level.blockedLane4,
                            level.blockedLane5};
    std::vector<int> open;
    for (int lane = 1; lane <= 5; ++lane) {
        if (!blocked[lane - 1]) open.push_back(lane);
    }
    return open;
}

Codes Nests(int number) {
    Codes codes;
    for (const BrekEnemyLevelSetting& nest : Level(number).enemyFromSettings) codes.push_back(nest.enemy.Name());
    return codes;
}

// The power-ups that a player owns on arriving at a level, in the order the loadout lists them.
Codes PowerUpsOwnedAt(int number) {
    Codes codes;
    for (const PowerupCatalog::Entry& entry : PowerupCatalog::All()) {
        if (entry.UnblockLevel < number) codes.emplace_back(entry.Code);
    }
    return codes;
}

TEST_F(TutorialLevels, LevelsOneToElevenHoldTheTowersTilesAndLanesTheirLessonsPointAt) {
    // Level 1: the Caterpillar alone, on the one open lane, with its tile free.
    EXPECT_TRUE(Presets(1).empty());
    EXPECT_GE(Level(1).startPollen, Cost("TOWER_CATERPILLAR"));
    EXPECT_FALSE(IsTaken(1, 1, 2));
    EXPECT_EQ(OpenLanes(1), std::vector<int>{3});
    // Level 2: a Milkweed behind the Caterpillar that already stands.
    EXPECT_GE(Level(2).startPollen, Cost("TOWER_MILKWEED"));
    EXPECT_FALSE(IsTaken(2, 0, 2));
    EXPECT_TRUE(Holds(Presets(2), std::string("TOWER_CATERPILLAR")));
    // Level 4 shows which attack beats which armour, before an armoured pest comes.
    bool armoured = false;
    for (const EnemyWave& wave : Level(4).enemyWaves) {
        for (const WaveConfig& group : wave.waveConfigs) {
            for (const Asset<BrekEnemy>& pest : group.enemies) {
                armoured |= pest->attributes.armorType != EnemyAttributes::ArmorTypes::Light &&
                            pest->attributes.armorType != EnemyAttributes::ArmorTypes::None;
            }
        }
    }
    EXPECT_TRUE(armoured);
    // Level 6: the medicine goes to the preset tower the finger shows, which has an ultimate to unleash; the lesson
    // waits for the first pest of the waves, not one already standing.
    ASSERT_FALSE(Presets(6).empty());
    EXPECT_GT(LoadAsset<BrekTower>(Presets(6).front())->ultimateTime, 0);
    EXPECT_TRUE(Level(6).enemyFromSettings.empty());
    EXPECT_EQ(PowerUpsOwnedAt(6).front(), "POWERUP_MEDICINE");
    // Level 7: the seed is thrown at the first pest, which walks down lane 3.
    EXPECT_TRUE(Nests(7).empty());
    const WaveConfig& first = Level(7).enemyWaves.at(0).waveConfigs.at(0);
    EXPECT_FALSE(first.isRandomLane);
    EXPECT_EQ(first.laneWantToSpawnManual, 3);
    EXPECT_EQ(PowerUpsOwnedAt(7).at(1), "POWERUP_POPPING_SEED");
    // Level 11: the Phorid eats the hive in lane 3, the first hive of the campaign.
    ASSERT_EQ(Level(11).enemyFromSettings.size(), 1u);
    EXPECT_EQ(Level(11).enemyFromSettings[0].enemy.Name(), "ENEMY_FIRE_ANT_HIVE");
    EXPECT_EQ(Level(11).enemyFromSettings[0].position, base::Vec2(5, 2));
    EXPECT_TRUE(Holds(OpenLanes(11), 3));
    EXPECT_GE(Level(11).startPollen, Cost("TOWER_PHORID_FLY"));
    EXPECT_EQ(PowerUpsOwnedAt(11).size(), 3u);
    for (int number = 1; number < 11; ++number) EXPECT_TRUE(Nests(number).empty()) << number;
}

// A spotlight lights the preset towers by their place in the level's list: each place must hold the tower taught.
TEST_F(TutorialLevels, EverySpotlightFallsOnThePresetTowerItTeaches) {
    const std::map<int, std::string> taught = {
        {3, "TOWER_SHIELD_BUG"}, {4, "TOWER_MANTIS"}, {5, "TOWER_CLICKER_BEETLE"}};
    int spotlights = 0;
    for (const std::string& name : engine::ListContent("tutorials")) {
        const TutorialV2Level lesson = TutorialV2Level::Load(name);
        const int number = static_cast<int>(lesson.level);
        for (const auto& step : lesson.steps) {
            const std::vector<int>* indices = step->SpotlightIndices();
            if (!indices) continue;
            ++spotlights;
            ASSERT_TRUE(taught.contains(number)) << step->Name();
            ASSERT_FALSE(indices->empty()) << step->Name();
            for (const int index : *indices) {
                ASSERT_LT(index, std::ssize(Presets(number))) << step->Name();
                EXPECT_EQ(Presets(number)[index], taught.at(number)) << step->Name() << " " << index;
            }
        }
    }
    EXPECT_EQ(spotlights, 3);
}

// The lessons of levels 13, 27 and 30 explain a mode that the player meets there for the first time.
TEST_F(TutorialLevels, TheModeLessonsComeAtTheFirstLevelOfTheirMode) {
    const std::map<BrekCoreGamePlay, int> firstOf = {{BrekCoreGamePlay::CORE_GAMEPLAY_3, 13},
                                                     {BrekCoreGamePlay::CORE_GAMEPLAY_4, 27},
                                                     {BrekCoreGamePlay::CORE_GAMEPLAY_2, 30}};
    std::map<BrekCoreGamePlay, int> met;
    for (int number = 1; number <= kLastLessonLevel; ++number) met.try_emplace(Level(number).coreGamePlay, number);
    for (const auto& [mode, level] : firstOf) EXPECT_EQ(met[mode], level) << base::EnumName(mode);
}

}  // namespace
}  // namespace game
