/*
 * Drives the catalogue of tutorial sets, the runner that walks a player through them, and the
 * conversion of older step records. Prepare may close a whole level at once; otherwise Begin
 * starts a set and OnStepDone moves it from step to step. In front of the bridge step the runner
 * pauses until ResumeAtBridge. When a set ends, the runner reports it through one callback and
 * goes on to the next set, or reports the level through another, and the tests compare those
 * reports with the returned outcomes.
 */
#include <gtest/gtest.h>

#include "core/tutorials/logic/tutorial_set_runner.h"

namespace game {
namespace {

using V = std::vector<std::string>;
using enum TutorialSetOutcomeKind;

// What the runner's callbacks reported, in the order of the calls, so that a missing, repeated or
// misplaced report shows up in a comparison.
struct Heard {
    V sets;
    std::vector<int> levels;
};

// The callbacks hold the caller's Heard by reference, so it must be declared before the runner and
// outlive it.
TutorialSetRunner RunnerFor(Heard& heard, V done = {}) {
    return TutorialSetRunner(
        done, [&](const std::string& id) { heard.sets.push_back(id); },
        [&](int level) { heard.levels.push_back(level); });
}

// The rule is asked with a set's id and answers whether to spare it. A yes is not binding: Begin
// on level 2 still starts L2_GAMEPLAY.
const TutorialSetRunner::AutoSkip kSkipAll = [](const std::string&) { return true; };
const TutorialSetRunner::AutoSkip kSkipNone = [](const std::string&) { return false; };

TEST(TutorialSetCatalogTest, ListsTheFourteenSetsByLevelAndPriority) {
    EXPECT_EQ(TutorialSetCatalog::AllSets().size(), 14u);
    // Eleven levels hold the fourteen sets, because levels 2, 3 and 7 have two each.
    EXPECT_EQ(TutorialSetCatalog::LevelsWithSets(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 11, 13, 27, 30}));
    EXPECT_TRUE(TutorialSetCatalog::SetsForLevel(8).empty());
    EXPECT_EQ(TutorialSetProgress::SetIdsOfLevel(7), (V{"L7_SKILL_TREE", "L7_GAMEPLAY"}));
    EXPECT_EQ(TutorialSetCatalog::SetOfStep("L2_WAVE_START")->Id, "L2_GAMEPLAY");
    EXPECT_EQ(TutorialSetCatalog::SetOfStep("L7_START_GAME"), nullptr);  // a code that no set lists never runs
    EXPECT_FALSE(TutorialSetProgress::IsLevelDone(8, V{}));              // a level without sets is never done
}

TEST(TutorialSetRunnerTest, PreparingALevelBelowTheAccountOrWithoutItsTowersClosesItForGood) {
    Heard heard;
    TutorialSetRunner runner = RunnerFor(heard);
    // Account and level are equal and the towers are there, so nothing is closed or reported, and
    // asking again gives the same answer.
    EXPECT_EQ(runner.Prepare(2, 2, true).CloseReason, TutorialLevelCloseReason::None);
    EXPECT_TRUE(runner.Prepare(2, 2, true).HasPendingSets);
    EXPECT_TRUE(heard.sets.empty());

    // An account at 5 is past level 2, so both of the level's sets are reported done, and then the
    // level, without a step being played.
    const LevelPrepareResult above = runner.Prepare(2, 5, true);
    EXPECT_EQ(above.CloseReason, TutorialLevelCloseReason::AccountLevelAbove);
    EXPECT_TRUE(above.ClosedNow());
    EXPECT_EQ(heard.sets, (V{"L2_UPGRADE", "L2_GAMEPLAY"}));
    EXPECT_EQ(heard.levels, std::vector<int>{2});
    // The account is still above the level, but a level already done is answered first.
    EXPECT_EQ(runner.Prepare(2, 5, true).CloseReason, TutorialLevelCloseReason::AlreadyDone);

    // The account is at the level itself, so the missing towers are the only reason left to close
    // it.
    EXPECT_EQ(runner.Prepare(4, 4, false).CloseReason, TutorialLevelCloseReason::MissingRequiredTowers);
    EXPECT_EQ(runner.Prepare(8, 1, true).CloseReason, TutorialLevelCloseReason::NoSets);
}

TEST(TutorialSetRunnerTest, BeginSparesWhatTheRulesAllowAndStopsInFrontOfTheBridge) {
    Heard heard;
    TutorialSetRunner runner = RunnerFor(heard);
    EXPECT_EQ(runner.Begin(2, kSkipAll), "L2_PLAY_BUTTON");  // the upgrade set is spared; the game-play set never is
    EXPECT_EQ(heard.sets, V{"L2_UPGRADE"});
    EXPECT_EQ(runner.Begin(3, kSkipNone), std::nullopt);  // one set at a time, whatever the level

    // Only the active step can be finished. A report for another step is ignored and leaves the
    // active one in place.
    EXPECT_EQ(runner.OnStepDone("L2_WAVE_START", "L2_GAMEPLAY_START", kSkipNone).Kind, Ignored);
    EXPECT_EQ(runner.ActiveStep(), "L2_PLAY_BUTTON");
    // The second argument names the bridge step. It comes next after L2_PLAY_BUTTON, so the runner
    // pauses instead of handing it out as the next step.
    EXPECT_EQ(runner.OnStepDone("L2_PLAY_BUTTON", "L2_GAMEPLAY_START", kSkipNone).Kind, PausedAtBridge);
    EXPECT_TRUE(runner.IsPausedAtBridge());
    EXPECT_FALSE(runner.RewindTo("L2_PLAY_BUTTON", "L2_GAMEPLAY_START"));  // not while it waits for the battle
    // Resuming hands out the bridge step and ends the pause, which is why the same call finds
    // nothing to resume the second time.
    EXPECT_EQ(runner.ResumeAtBridge(2, "L2_GAMEPLAY_START"), "L2_GAMEPLAY_START");
    EXPECT_EQ(runner.ResumeAtBridge(2, "L2_GAMEPLAY_START"), std::nullopt);

    const TutorialSetOutcome next = runner.OnStepDone("L2_GAMEPLAY_START", "L2_GAMEPLAY_START", kSkipNone);
    EXPECT_EQ(next.Kind, NextStep);
    EXPECT_EQ(next.StepName, "L2_POLLENIZER_HIGHLIGHT");
    EXPECT_FALSE(runner.RewindTo("L2_GAMEPLAY_START", "L2_GAMEPLAY_START"));  // never back onto the bridge
    EXPECT_FALSE(runner.RewindTo("L2_PLAY_BUTTON", "L2_GAMEPLAY_START"));     // only one step back
}

TEST(TutorialSetRunnerTest, FinishingASetStartsTheNextOrFinishesTheLevelOnce) {
    Heard heard;
    TutorialSetRunner runner = RunnerFor(heard);
    ASSERT_EQ(runner.Begin(7, kSkipNone), "L7_POWERUP_SKILL_TREE");
    EXPECT_TRUE(runner.RewindTo("", "") == false);
    runner.OnStepDone("L7_POWERUP_SKILL_TREE", "L7_GAMEPLAY_START", kSkipNone);
    // The step back makes L7_POWERUP_SKILL_TREE active again, so it has to be reported done once
    // more before the upgrade button's step is accepted.
    EXPECT_TRUE(runner.RewindTo("L7_POWERUP_SKILL_TREE", "L7_GAMEPLAY_START"));
    runner.OnStepDone("L7_POWERUP_SKILL_TREE", "L7_GAMEPLAY_START", kSkipNone);
    runner.OnStepDone("L7_POWERUP_UPGRADE_BUTTON", "L7_GAMEPLAY_START", kSkipNone);
    // The set's last step: one outcome names both the set that ended and the first step of the
    // next, so no new Begin is needed.
    const TutorialSetOutcome done = runner.OnStepDone("L7_POWERUP_BACK_BUTTON", "L7_GAMEPLAY_START", kSkipNone);
    EXPECT_EQ(done.Kind, SetCompleted);
    EXPECT_EQ(done.StepName, "L7_PLAY_BUTTON");
    EXPECT_EQ(done.CompletedSetId, "L7_SKILL_TREE");

    // A skipped set is reported done just as a finished one is, and as it was the level's last,
    // the level is reported too.
    const TutorialSetOutcome skipped = runner.SkipActiveSet(kSkipNone);
    EXPECT_EQ(skipped.Kind, LevelCompleted);
    EXPECT_EQ(heard.sets, (V{"L7_SKILL_TREE", "L7_GAMEPLAY"}));
    EXPECT_EQ(heard.levels, std::vector<int>{7});
    EXPECT_EQ(runner.SkipActiveSet(kSkipNone).Kind, Ignored);

    // When the rule spares the next set, the first one's end finishes the level.
    Heard other;
    TutorialSetRunner spared = RunnerFor(other);
    spared.Begin(7, kSkipNone);
    // Here the rule does spare a game-play set: L7_GAMEPLAY is passed over, unlike L2_GAMEPLAY in
    // Begin above.
    EXPECT_EQ(spared.CompleteActiveSet(kSkipAll).Kind, LevelCompleted);
    EXPECT_TRUE(spared.IsLevelDone(7));
}

TEST(TutorialSetRunnerTest, AbortForgetsTheSetWithoutCallingItDoneAndCallbackFailuresStayInside) {
    Heard heard;
    int failures = 0;
    // The set callback throws on each call, and the fourth argument receives the exception in
    // place of the runner's caller.
    TutorialSetRunner runner(
        V{"L1_MAIN", "", "L1_MAIN"}, [](const std::string&) { throw std::runtime_error("disk"); },
        [&](int level) { heard.levels.push_back(level); }, [&](const std::exception&) { ++failures; });
    EXPECT_EQ(runner.DoneSetIds(), V{"L1_MAIN"});
    runner.Begin(4, kSkipNone);
    runner.Abort();
    EXPECT_FALSE(runner.IsSetDone("L4_MAIN"));
    EXPECT_EQ(runner.Begin(4, kSkipNone), "L4_INTRO");  // it replays from its first step
    // The throwing callback does not undo the set: the level still completes, and its own callback
    // is still called.
    EXPECT_EQ(runner.SkipActiveSet(kSkipNone).Kind, LevelCompleted);
    // Just the one completed set reached the throwing callback; neither the ids given at the start
    // nor Abort did.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(heard.levels, std::vector<int>{4});
}

TEST(TutorialSetMigrationTest, OlderStepRecordsBecomeTheSetsTheyCompleteWholly) {
    const V l1{"L1_SELECT_TOWER", "L1_PLAY_BUTTON", "L1_DEPLOY", "L1_COLLECT", "L1_DEFEND", "L1_COMPLETE"};
    V all = l1;
    all.push_back("L2_UPGRADE_BUTTON");
    EXPECT_EQ(TutorialSetMigration::Migrate(all), (V{"L1_MAIN", "L2_UPGRADE"}));
    // Takes out L1_DEPLOY. Five of the six steps do not make L1_MAIN, while L2_UPGRADE, complete
    // with its one step, is unaffected.
    all.erase(all.begin() + 2);
    EXPECT_EQ(TutorialSetMigration::Migrate(all), V{"L2_UPGRADE"});
    EXPECT_TRUE(TutorialSetMigration::Migrate(V{}).empty());
}

}  // namespace
}  // namespace game
