/*
 * Checks Stingfall's shipped content against itself, without playing the game. The wave table is
 * loaded through the engine, while the scene and the templates are read as plain text and searched
 * with regular expressions. From these the first test builds two sets of names, those that get
 * spawned and those the scene pools, and requires them to match in both directions. The second
 * test holds the first shield's capacity to the balance it was designed for.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "base/files.h"
#include "core/config/stingfall_tables.h"
#include "engine/assets/content.h"
#include "minigames/stingfall/logic/waves.h"
#include "support/engine_test.h"

namespace game::stingfall {
namespace {

using StingfallContent = support::EngineTest;

// A file that cannot be read gives an empty string, so the searches find nothing and the checks on
// them fail.
std::string Read(const std::string& path) {
    const auto text = base::ReadFile(engine::ContentRoot() / path);
    return text ? *text : std::string();
}

// Collects the first capture group of every match, so the pattern must have one: "prefab": "Drone"
// yields Drone. The set drops repeats. Both arguments must outlive the loop, because the iterators
// refer to them.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
        found.insert((*it)[1]);
    }
    return found;
}

// The shipped chain uses every kind of pattern, names only composites and patterns that exist, drops only pickups from
// its pickup rains, and every template it or the creeps' actions spawn is pooled; every pooled template is spawned by
// something; and the pool, which fills one copy a frame, stays small.
TEST_F(StingfallContent, TheWavesUseEveryKindAndSpawnOnlyPooledTemplatesThatAllComeIntoPlay) {
    const WaveTable table = engine::LoadContent<WaveTable>("Configs", "StingfallWaves");
    std::set<PatternKind> kinds;
    std::set<std::string> spawned;
    for (const NamedPattern& pattern : table.patterns) {
        kinds.insert(pattern.data.kind);
        EXPECT_GT(pattern.data.Padding(), 0) << pattern.name;
        for (const SpawnObject& entry : pattern.data.spawnObjects) spawned.insert(entry.objToSpawn);
        for (const PatternChoice& choice : pattern.data.patternsToChoose) EXPECT_TRUE(table.Pattern(choice.pattern));
    }
    // The set counts distinct kinds, so a kind that no pattern uses lowers the number, and a new
    // kind used in the table means raising it.
    EXPECT_EQ(kinds.size(), 8u);
    // A pickup rain drops pickups only.
    for (const NamedPattern& pattern : table.patterns) {
        if (pattern.data.kind != PatternKind::RandomCollectible) continue;
        for (const SpawnObject& entry : pattern.data.spawnObjects) {
            // A template's file is named after the object, and its components are recognised by
            // their quoted type names in the text.
            const std::string text = Read("templates/minigames/stingfall/" + entry.objToSpawn + ".json");
            EXPECT_TRUE(text.find("\"SFPickup\"") != std::string::npos ||
                        text.find("\"SFCollectible\"") != std::string::npos)
                << entry.objToSpawn << " in " << pattern.name << " is not a collectible";
        }
    }
    for (const CompositeData& composite : table.composites) {
        EXPECT_GE(table.IndexOf(composite.nextWave), 0) << composite.name << " leads nowhere";
        for (const std::string& name : composite.patterns) EXPECT_TRUE(table.Pattern(name)) << name;
    }

    const std::string scene = Read("scenes/SFScene.json");
    // The match points into scene, so that string must stay alive and unchanged while list is
    // used. The pattern stops at the first closing bracket, so the array has to be a flat list of
    // names.
    const std::smatch list = [&] {
        std::smatch m;
        std::regex_search(scene, m, std::regex(R"re("prefabs":\s*\[([^\]]*)\])re"));
        return m;
    }();
    const std::set<std::string> pooled = Matches(list[1].str(), std::regex(R"re("(\w+)")re"));
    // What the creeps' actions spawn, and what the code spawns by name.
    std::set<std::string> named = {"Shuriken",     "Drone",    "Collector",      "VfxSmokeDrone",
                                   "TaroTuber",    "Mushroom", "FlowerPlatform", "FxPickup",
                                   "FxExplodeAir", "FxDust",   "FxHit"};
    // Adds whatever the templates name in their own prefab fields. Only this folder is read, not
    // folders inside it.
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::ContentRoot() / "templates/minigames/stingfall")) {
        const auto text = base::ReadFile(entry.path());
        for (const std::string& prefab : Matches(*text, std::regex(R"re("prefab":\s*"(\w+)")re"))) named.insert(prefab);
    }
    spawned.insert(named.begin(), named.end());
    // One direction catches a spawn with no pooled copy, the other a pooled template that only
    // costs memory and loading time.
    for (const std::string& name : spawned) EXPECT_TRUE(pooled.contains(name)) << name << " is not pooled";
    for (const std::string& name : pooled) EXPECT_TRUE(spawned.contains(name)) << name << " is never spawned";
    const std::smatch initNum = [&] {
        std::smatch m;
        std::regex_search(scene, m, std::regex(R"re("initNum":\s*(\d+))re"));
        return m;
    }();
    // With 40 templates, an initNum of 3 gives 40 * 4 = 160 and passes, while 4 gives exactly 200
    // and fails. If the scene has no initNum, stoul throws on the empty text and the test fails.
    EXPECT_LT(pooled.size() * (std::stoul(initNum[1].str()) + 1), 200u);
}

// Three tanks of 30 fill the first shield.
TEST_F(StingfallContent, TheFirstShieldTakesThreeTanksOfEnergy) {
    ConfigUltimateShield table;
    table.LoadFromAssetPath("Configs/ConfigUltimateShield", false);
    const auto* row = table.GetConfigByLevel(1);
    ASSERT_TRUE(row);
    // Taking the smallest capacity means no entry of the row may be below 3 * 30 = 90. The row
    // needs at least one entry, as the minimum of an empty range is undefined.
    EXPECT_EQ(std::ranges::min(row->Capacities()), 90);
    EXPECT_GT(row->GetDuration(), 0);
}

}  // namespace
}  // namespace game::stingfall
