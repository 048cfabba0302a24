#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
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

// Every paint of the mini-games' drawings is one the rasteriser reads: a colour, a gradient or none. Anything else
// it draws grey, as the press rings of the how-to-play pages once were.
TEST_F(CyclopuffContent, EveryPaintOfTheMiniGamesDrawingsIsAColourAGradientOrNone) {
    const std::regex paint(R"re((fill|stroke|stop-color)="([^"]*)")re");
    const std::regex readable(R"re(none|#[0-9a-fA-F]{3}|#[0-9a-fA-F]{6}|url\(#[\w-]+\)|white|black)re");
    int drawings = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(engine::ContentRoot() / "art" / "minigames")) {
        if (entry.path().extension() != ".svg") continue;
        ++drawings;
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        for (std::sregex_iterator it(text.begin(), text.end(), paint), end; it != end; ++it) {
            EXPECT_TRUE(std::regex_match((*it)[2].str(), readable))
                << entry.path().filename() << ": " << (*it)[1] << "=" << (*it)[2];
        }
    }
    EXPECT_GT(drawings, 100);
}

}  // namespace
}  // namespace game::cyclopuff
