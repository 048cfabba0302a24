/*
 * Drives the beetles' decision graph and the spawn pattern runner directly, without a scene, by
 * handing them time steps and fixed random seeds so that each run repeats. A decision test builds
 * a graph, calls Begin to put a beetle's mind on its starting decision, then Perform with elapsed
 * seconds, and reads the mind's HorizontalInput or current decision. A pattern test builds a
 * runner whose callbacks write to and read from a shared Spawned record, calls Start once and then
 * Update in small steps. Tables with names that lead nowhere must already fail in the constructor.
 */
#include <gtest/gtest.h>

#include "minigames/cyclopuff/logic/decisions.h"
#include "minigames/cyclopuff/logic/patterns.h"

namespace game::cyclopuff {
namespace {

// Equal minimum and maximum intervals take chance out of the timing, leaving only the pick of
// direction random. Each direction is a weight followed by a horizontal input: {3, 1} means right,
// with weight 3.
DecisionData Random(std::string name, std::vector<Direction> directions, float interval = 0.5f) {
    DecisionData data{std::move(name), DecisionKind::MoveRandom};
    data.minInterval = data.maxInterval = interval;
    data.directions = std::move(directions);
    return data;
}

BeetleKind Kind(std::string decision) {
    return {"June_Test", BeetleType::Normal, 2, 3, 6, 5, std::move(decision)};
}

// The first Perform must already pick, though 0.01 s is far short of the 0.5 s interval.
TEST(CyclopuffDecisions, ARandomMovePicksAtOnceAndByWeight) {
    base::RandomGenerator random(4);
    const DecisionGraph graph({{Random("Sink", {{1, 0}}), Random("Lean", {{1, -1}, {3, 1}})}, {Kind("Lean")}});
    BeetleMind mind;
    graph.Begin(mind, Kind("Sink"), random);
    graph.Perform(mind, 0.01f, {}, random);
    EXPECT_EQ(mind.HorizontalInput, 0);

    int right = 0, left = 0;
    graph.Begin(mind, Kind("Lean"), random);
    // Each 0.6 s step outlasts the 0.5 s interval, so every call draws afresh. Weights 1 and 3
    // should give about 1000 lefts and 3000 rights, a ratio of 3; the margin of 0.4 leaves room
    // for the spread of 4000 draws.
    for (int i = 0; i < 4000; ++i) {
        graph.Perform(mind, 0.6f, {}, random);
        (mind.HorizontalInput > 0 ? right : left)++;
    }
    EXPECT_NEAR(double(right) / left, 3.0, 0.4);
}

TEST(CyclopuffDecisions, TheHuntTurnsBackAndSinksOntoThePlayerFromAbove) {
    base::RandomGenerator random(1);
    const DecisionGraph graph({{{"Hunt", DecisionKind::Attack}}, {Kind("Hunt")}});
    BeetleMind mind;
    graph.Begin(mind, Kind("Hunt"), random);
    const struct {
        base::Vec2 beetle;
        float velocityX;
        base::Vec2 hitbox;
        float input;
    } cases[] = {
        {{0, 0}, -1, {2, -1}, 1},   // moving away to the left: back to the right
        {{0, 0}, 1, {2, 1}, 1},     // the player above: climb toward it
        {{0, 0}, 1, {2, -1}, 0},    // the player below: sink onto it
        {{3, 0}, -1, {-1, 2}, -1},  // above on the left
    };
    for (const auto& c : cases) {
        graph.Perform(mind, 0.02f, {c.beetle, c.velocityX, c.hitbox}, random);
        EXPECT_EQ(mind.HorizontalInput, c.input) << c.hitbox.x << "," << c.hitbox.y;
    }
    // No case above yields 5, so finding it still there shows that the hunt wrote nothing at all.
    mind.HorizontalInput = 5;
    graph.Perform(mind, 0.02f, {{0, 0}, 0, std::nullopt}, random);  // no player: nothing changes
    EXPECT_EQ(mind.HorizontalInput, 5);
}

// A change swaps the whole decision for its pick, so the graph walks from behaviour to behaviour.
TEST(CyclopuffDecisions, AChangeSwapsTheWholeDecision) {
    // Start runs Left and Mood side by side. After 0.5 s Mood's 1 s is not up and Left steers; 0.6
    // s more makes 1.1 s, and Right replaces all of Start, not just Mood. The new decision's input
    // is checked only after one more Perform, which may be tiny because a random move picks at
    // once.
    base::RandomGenerator random(2);
    DecisionData mood{"Mood", DecisionKind::Change};
    mood.minInterval = mood.maxInterval = 1;
    mood.choices = {{1, "Right"}};
    const DecisionGraph graph({{Random("Left", {{1, -1}}),
                                Random("Right", {{1, 1}}),
                                {"Start", DecisionKind::Composite, {"Left", "Mood"}},
                                mood},
                               {Kind("Start")}});
    BeetleMind mind;
    graph.Begin(mind, Kind("Start"), random);
    graph.Perform(mind, 0.5f, {}, random);
    EXPECT_EQ(mind.HorizontalInput, -1);
    graph.Perform(mind, 0.6f, {}, random);
    EXPECT_EQ(mind.current, graph.Find("Right"));
    graph.Perform(mind, 0.01f, {}, random);
    EXPECT_EQ(mind.HorizontalInput, 1);
}

TEST(CyclopuffDecisions, UnknownNamesAndOneBumpBeetlesAreRefused) {
    EXPECT_THROW(DecisionGraph({{{"A", DecisionKind::Composite, {"B"}}}, {}}), std::invalid_argument);
    EXPECT_THROW(DecisionGraph({{{"Hunt", DecisionKind::Attack}}, {Kind("Nothing")}}), std::invalid_argument);
    // Hunt is in the graph here, so only the health of 1 can be the reason for the refusal.
    BeetleKind frail = Kind("Hunt");
    frail.MaxHealth = 1;
    EXPECT_THROW(DecisionGraph({{{"Hunt", DecisionKind::Attack}}, {frail}}), std::invalid_argument);
}

// ---- Spawn patterns ----

struct Spawned {
    // Each item is kept with the index of the spawn point it came from. The beetle count only
    // grows, as nothing here takes a beetle away, and it is fed back to the runner as the number
    // the limit is checked against; hurt is set by the test to play a wounded player.
    std::vector<std::pair<std::string, int>> items;
    int bubbleSounds = 0;
    int beetles = 0;
    bool hurt = false;
};

// The callbacks hold a reference to spawned, so it must outlive the returned runner. They don't
// refer to the runner itself, which can therefore be returned by value.
PatternRunner Runner(PatternTable table, int points, base::RandomGenerator& random, Spawned& spawned) {
    PatternRunner runner(std::move(table), points, random);
    runner.spawn = [&spawned](const std::string& item, int point) {
        spawned.items.emplace_back(item, point);
        if (item.find("June") != std::string::npos) ++spawned.beetles;
    };
    runner.bubbleFlies = [&spawned] { ++spawned.bubbleSounds; };
    runner.beetlesSpawned = [&spawned] { return spawned.beetles; };
    runner.playerBelowMax = [&spawned] { return spawned.hurt; };
    return runner;
}

PatternData Every(std::string name, float seconds, std::vector<SpawnItem> items, std::string constraint = "") {
    PatternData data{std::move(name), PatternKind::Random, seconds, seconds, std::move(items), std::move(constraint)};
    return data;
}

// Without the limit, ten intervals at three points would bring 30 beetles; the composite
// constraint must stop them at 9. The same composite guards the hearts, which still come with 9
// beetles counted, so the beetle limit must not veto other items.
TEST(CyclopuffPatterns, ConstraintsVetoBeetlesOverTheLimitAndCloversAtFullHealth) {
    base::RandomGenerator random(1);
    Spawned spawned;
    PatternTable table{"Beetles",
                       0,
                       {Every("Beetles", 1, {{"June_Normal", 1}}, "Limits"),
                        Every("Items", 1, {{"Heart", 1}}, "Limits"), Every("Bubbles", 1, {{"bubble", 1}}, "Limits")},
                       {{"Limits", ConstraintKind::Composite, 0, {"Max", "HP"}},
                        {"Max", ConstraintKind::MaxBeetle, 9},
                        {"HP", ConstraintKind::MaxHP}}};
    PatternRunner runner = Runner(table, 3, random, spawned);
    runner.Start();
    for (int i = 0; i < 40; ++i) runner.Update(0.25f);  // ten intervals at three points
    EXPECT_EQ(spawned.beetles, 9);

    // The argument is the pattern's index in the table: 1 is Items, 2 is Bubbles. The record is
    // cleared because it still holds the beetles.
    runner.UpdatePattern(1);
    spawned.items.clear();
    for (int i = 0; i < 8; ++i) runner.Update(0.25f);
    EXPECT_TRUE(spawned.items.empty());
    spawned.hurt = true;
    // Five steps of 0.25 s make 1.25 s, which crosses one interval only: one heart at each of the
    // three points.
    for (int i = 0; i < 5; ++i) runner.Update(0.25f);
    EXPECT_EQ(spawned.items.size(), 3u);

    // A bubble's sound plays on every pick; a bubble has no veto here.
    runner.UpdatePattern(2);
    spawned.items.clear();
    for (int i = 0; i < 5; ++i) runner.Update(0.25f);
    EXPECT_EQ(spawned.bubbleSounds, 3);
}

TEST(CyclopuffPatterns, ChangePatternsSkipTheSavedTimeThroughTheChain) {
    base::RandomGenerator random(1);
    Spawned spawned;
    PatternData first{"First", PatternKind::Change};
    first.activeTime = 30;
    first.nextPattern = "Second";
    PatternData second{"Second", PatternKind::Composite};
    // The change sits inside a composite, yet it must move the whole runner on, and CurrentName
    // gives the composite's name rather than that of its part.
    second.patterns = {"SecondChange"};
    PatternData change{"SecondChange", PatternKind::Change};
    change.activeTime = 50;
    change.nextPattern = "Third";
    PatternData third{"Third", PatternKind::Change};
    third.activeTime = 30;
    third.nextPattern = "First";

    // Of the 70 s saved, First uses up 30 and the other 40 come off Second's 50, leaving 10 s to
    // play. Nine seconds therefore stay in Second, and the last step goes to 10.01 s so that the
    // result doesn't hang on how the exact boundary is treated.
    PatternRunner saved = Runner({"First", 70, {first, second, change, third}}, 1, random, spawned);
    saved.Start();
    EXPECT_EQ(saved.CurrentName(), "Second");
    EXPECT_FLOAT_EQ(saved.TimeSaved(), 0);  // 40 s left counted into the second phase's 50
    for (int i = 0; i < 9; ++i) saved.Update(1);
    EXPECT_EQ(saved.CurrentName(), "Second");
    saved.Update(1.01f);
    EXPECT_EQ(saved.CurrentName(), "Third");

    // With 20 s saved, less than First's 30, no pattern is skipped: First just has 10 s left
    // instead of 30.
    PatternRunner partly = Runner({"First", 20, {first, second, change, third}}, 1, random, spawned);
    partly.Start();
    for (int i = 0; i < 9; ++i) partly.Update(1);
    EXPECT_EQ(partly.CurrentName(), "First");
    partly.Update(1.01f);
    EXPECT_EQ(partly.CurrentName(), "Second");
}

// Both the starting pattern's name and a pattern's constraint are looked up on construction,
// before Start or any callback is needed.
TEST(CyclopuffPatterns, UnknownNamesAreRefused) {
    base::RandomGenerator random(1);
    EXPECT_THROW(PatternRunner({"Nowhere", 0, {}}, 1, random), std::invalid_argument);
    EXPECT_THROW(PatternRunner({"A", 0, {Every("A", 1, {}, "Missing")}}, 1, random), std::invalid_argument);
}

}  // namespace
}  // namespace game::cyclopuff
