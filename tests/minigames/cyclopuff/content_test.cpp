#include <cstdint>
#include <set>
#include <string>

#include "engine/assets/content.h"
#include "minigames/cyclopuff/logic/decisions.h"
#include "minigames/cyclopuff/logic/levels.h"
#include "minigames/cyclopuff/logic/patterns.h"
#include "support/engine_test.h"

namespace game::cyclopuff {
namespace {

using CyclopuffContent = support::EngineTest;

// The shipped levels: thirty, tiers that never fall, every mission type offered somewhere, and every item the
// missions count is one the spawn patterns bring.
TEST_F(CyclopuffContent, TheLevelsAndPatternsCanBePlayedThrough) {
    const auto levels = engine::LoadContent<LevelTable>("Configs", "CyclopuffLevels");
    EXPECT_NO_THROW(CheckLevels(levels));
    EXPECT_EQ(levels.levels.size(), 30u);
    std::set<MissionType> offered;
    for (const MissionStats& level : levels.levels) {
        for (const Mission& mission : level.missions) offered.insert(mission.missionType);
    }
    EXPECT_EQ(offered.size(), 7u);

    const auto patterns = engine::LoadContent<PatternTable>("Configs", "CyclopuffPatterns");
    base::RandomGenerator random(1);
    EXPECT_NO_THROW(PatternRunner(patterns, 5, random));
    std::set<std::string> spawned;
    for (const PatternData& pattern : patterns.patterns) {
        for (const SpawnItem& item : pattern.Items) spawned.insert(item.SpawnGO);
    }
    for (const char* item : {"June_Normal", "June_Smart", "June_Tough", "bubble", "Heart", "TwisterPickup",
                             "MushroomDestroyer", "Pollen"}) {
        EXPECT_TRUE(spawned.contains(item)) << item;
    }

    const auto beetles = engine::LoadContent<BeetleTable>("Configs", "CyclopuffBeetles");
    const DecisionGraph graph(beetles);
    for (const char* name : {"June_Normal", "June_Smart", "June_Tough"}) EXPECT_TRUE(graph.Beetle(name)) << name;
}

// A run opens gently: the first ten seconds of play bring no beetle, whatever chance does; then they come.
TEST_F(CyclopuffContent, TheFirstTenSecondsOfPlayBringNoBeetle) {
    const auto patterns = engine::LoadContent<PatternTable>("Configs", "CyclopuffPatterns");
    for (const std::uint64_t seed : {1u, 7u, 23u}) {
        base::RandomGenerator random(seed);
        PatternRunner runner(patterns, 5, random);
        float now = 0, firstBeetle = -1;
        runner.spawn = [&](const std::string& item, int) {
            if (firstBeetle < 0 && item.starts_with("June")) firstBeetle = now;
        };
        runner.beetlesSpawned = [] { return 0; };
        runner.Start();
        for (; now < 40 && firstBeetle < 0; now += 1 / 60.0f) runner.Update(1 / 60.0f);
        EXPECT_GE(firstBeetle, 10) << seed;
        EXPECT_LT(firstBeetle, 25) << seed;  // but not much later
    }
}

}  // namespace
}  // namespace game::cyclopuff
