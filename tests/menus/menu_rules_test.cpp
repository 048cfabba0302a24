/*
 * Checks the menu's plain rules by calling them directly, with no engine or screen: where the map
 * scrolls, which stage the tree shows, how many films are open, what holds a menu stage back, and
 * which names the word filter refuses. Tables of input and expected value sit at the edges where
 * an answer changes.
 */
#include <gtest/gtest.h>

#include "core/tutorials/logic/menu_stage_priority_rule.h"
#include "menus/bad_word_filter.h"
#include "menus/logic/map_focus.h"
#include "menus/logic/tree_stages.h"

namespace game {
namespace {

TEST(MapFocus, StopsAtTheHighestLevelAndLagsByDevice) {
    using enum MapScrollDeviceType;
    using MapScrollTargetCalculator::ResolveHorizontalNormalizedPosition;
    // The highest level wins, not the last in the list.
    EXPECT_EQ(MapFocusLevelResolver::TryResolveFocusLevelId(10, std::vector{3, 7, 5}), 7);
    EXPECT_EQ(MapFocusLevelResolver::TryResolveFocusLevelId(5, 100, false), std::nullopt);
    // A content width of 0 gives -1 as a sign that there is no position, and avoids a division by
    // zero.
    EXPECT_EQ(ResolveHorizontalNormalizedPosition(100, 0, Phone, 1), -1);
    EXPECT_EQ(ResolveHorizontalNormalizedPosition(375, 4000, Phone, 1), 0);
    // 0.55 of 4000 is 2200, which is 575 short of 2775. On a tablet the gap is 975 at level 49 and
    // 535 at level 50, so it depends on the level as well as the device.
    EXPECT_NEAR(ResolveHorizontalNormalizedPosition(2775, 4000, Phone, 50), 0.55, 1e-5);
    EXPECT_NEAR(ResolveHorizontalNormalizedPosition(2775, 4000, Tablet, 49), 0.45, 1e-5);
    EXPECT_NEAR(ResolveHorizontalNormalizedPosition(2775, 4000, Tablet, 50), 0.56, 1e-5);
}

TEST(TreeStages, GrowsWithEachBossAlsoPastTheLastLevel) {
    // The values fit (level - 1) / 25 in whole numbers: 25 gives 0, 26 gives 1. Level 101 would
    // give 4 but stays at 3 until the flag is true.
    for (auto [level, stage] : {std::pair{25, 0}, {26, 1}, {50, 1}, {51, 2}, {76, 3}, {100, 3}, {101, 3}}) {
        EXPECT_EQ(TreeStages::AtRest(level, false), stage) << level;
    }
    EXPECT_EQ(TreeStages::AtRest(101, true), 4);
    // These fit level / 25 - 1, never below 0: 49 gives 0, 50 gives 1, 101 gives 3.
    for (auto [level, stage] : {std::pair{3, 0}, {49, 0}, {50, 1}, {99, 2}, {101, 3}}) {
        EXPECT_EQ(TreeStages::BeforeGrowth(level), stage) << level;
    }
}

TEST(TreeStages, FilmsOpenByTheLevelAndTheEndingWithTheLastWin) {
    for (auto [level, films] : {std::pair{1, 0}, {25, 0}, {26, 1}, {51, 2}, {76, 3}, {99, 3}, {101, 4}}) {
        EXPECT_EQ(TreeStages::FilmsReached(level, false), films) << level;
    }
    // At level 100 the number alone cannot tell whether the last level has been won, so the flag
    // decides between 3 and 4.
    EXPECT_EQ(TreeStages::FilmsReached(100, false), 3);
    EXPECT_EQ(TreeStages::FilmsReached(100, true), 4);
}

TEST(MenuStagePriority, RewardsWaitOnlyForATutorial) {
    using MenuStagePriorityRule::IsBlocked;
    // Conditions not named in the braces keep their defaults, so each line tests just those it
    // names.
    EXPECT_TRUE(IsBlocked(MenuStage::RewardPopups, {.TutorialStepOnScreen = true}));
    EXPECT_FALSE(IsBlocked(MenuStage::RewardPopups, {.ReferralPromptOnScreen = true, .BlockingPopupOnScreen = true}));
    EXPECT_TRUE(IsBlocked(MenuStage::LevelMap, {.ReferralPromptOnScreen = true}));
    EXPECT_TRUE(IsBlocked(MenuStage::TreeTutorial, {.BlockingPopupOnScreen = true}));
}

TEST(BadWordFilter, SeesThroughCaseAndDisguisesButSparesHarmlessWords) {
    // Covers capitals, a digit for a letter, letters or digits around the word, and scripts
    // without Latin letters.
    for (auto text : {"SHIT", "what a sh1t!", "xXfuckXx", "shit99", "СУКА", "你是王八蛋"})
        EXPECT_TRUE(BadWordFilter::Contains(text)) << text;
    // Harmless words that hold a shorter rude one inside, so a plain search for substrings would
    // refuse them.
    for (auto text : {"", "Grasshopper", "peacock 42", "cucumber"}) EXPECT_FALSE(BadWordFilter::Contains(text)) << text;
}

}  // namespace
}  // namespace game
