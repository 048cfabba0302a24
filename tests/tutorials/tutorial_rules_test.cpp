#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/tutorials/logic/text_box_tail.h"
#include "core/tutorials/logic/tutorial_auto_skip_rules.h"
#include "core/tutorials/logic/tutorial_input_gate.h"
#include "core/tutorials/logic/tutorial_l2_deploy_anchor.h"
#include "core/tutorials/logic/tutorial_overlay_yield.h"
#include "core/tutorials/logic/tutorial_spotlight_check.h"
#include "core/tutorials/logic/words_placement.h"

namespace game {
namespace {

TEST(TutorialInputGateTest, ALockIsNeverShortenedAndAClockThatWentBackUnlocks) {
    TutorialInputGate gate;
    gate.Arm(10, 0.75);
    gate.Arm(10.2, 0.35);
    EXPECT_TRUE(gate.IsLocked(10.7));
    EXPECT_FALSE(gate.IsLocked(10.75));
    gate.Arm(20, 1);
    EXPECT_FALSE(gate.IsLocked(5));  // the clock was reset
    EXPECT_EQ(gate.LockedUntil(), 0);
    gate.Arm(NAN, 1);
    gate.Arm(30, INFINITY);
    gate.Arm(30, -1);
    EXPECT_FALSE(gate.IsLocked(30));
    EXPECT_FALSE(gate.IsLocked(NAN));
    // Armed again after the clock went back, the gate holds for the new cool-down alone.
    gate.Arm(100, 5);
    gate.Arm(10, 0.35);
    EXPECT_TRUE(gate.IsLocked(10.3));
    EXPECT_FALSE(gate.IsLocked(10.4));
}

TEST(TutorialOverlayYieldTest, StepsAsideForItsPopupsAndTheirCopies) {
    EXPECT_TRUE(TutorialOverlayYield::YieldsFor("PopupPauseGame"));
    EXPECT_TRUE(TutorialOverlayYield::YieldsFor(" PopupShop(Clone) "));
    EXPECT_FALSE(TutorialOverlayYield::YieldsFor("PopupShopping"));
    EXPECT_FALSE(TutorialOverlayYield::YieldsFor(""));
    EXPECT_TRUE(TutorialOverlayYield::ShouldYield(std::vector<std::string>{"PopupLoading", "PopupResult(Clone)"}));
    EXPECT_EQ(TutorialOverlayYield::Reconcile(false, true), TutorialOverlayYield::Transition::Hide);
    EXPECT_EQ(TutorialOverlayYield::Reconcile(true, false), TutorialOverlayYield::Transition::Restore);
    EXPECT_EQ(TutorialOverlayYield::Reconcile(true, true), TutorialOverlayYield::Transition::None);
    EXPECT_EQ(TutorialOverlayYield::YieldPopupNames().size(), 14u);
}

TEST(TextBoxTailTest, StandsOnTheSideThatFacesTheTarget) {
    using enum TextBoxTail::Side;
    const base::Rect box{{100, 100}, {740, 350}};  // y up
    const struct {
        std::optional<base::Vec2> target;
        TextBoxTail::Side side;
    } cases[] = {
        {std::nullopt, BottomLeft},
        {base::Vec2{200, 20}, BottomLeft},
        {base::Vec2{700, 20}, BottomRight},
        {base::Vec2{900, -200}, BottomRight},
        {base::Vec2{150, 600}, TopLeft},
        {base::Vec2{760, 400}, TopRight},
        {base::Vec2{20, 220}, Left},
        {base::Vec2{1200, 100}, Right},
        {base::Vec2{420, 225}, Left},
        // Far to one side and a little above or below: pointed at from that side.
        {base::Vec2{-300, 400}, Left},
        {base::Vec2{1100, 60}, Right},
        {base::Vec2{50, 50}, BottomLeft},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextBoxTail::Facing(box, c.target), c.side)
            << (c.target ? c.target->x : -1) << "," << (c.target ? c.target->y : -1);
    }
}

// Words that would cover what the lesson points at move the least way that clears it, on the screen; clear words stay.
TEST(WordsPlacementTest, WordsMoveTheLeastWayOffWhatTheyCoverAndStayOnTheScreen) {
    using base::Rect;
    using base::Vec2;
    const Rect screen{{0, 0}, {2520, 1080}};
    const Rect words{{300, 100}, {940, 350}};
    constexpr float gap = WordsPlacement::kGap;
    const struct {
        const char* what;
        std::vector<Rect> aimedAt;
        Vec2 move;
    } cases[] = {
        {"clear of it", {{{1000, 100}, {1200, 200}}}, {}},
        {"nothing aimed at", {}, {}},
        {"its right end on the control: to the left", {{{900, 150}, {1100, 250}}}, {900 - gap - 940, 0}},
        {"its top edge on the control: down", {{{500, 330}, {700, 420}}}, {0, 330 - gap - 350}},
        {"within gap of it", {{{950, 150}, {1100, 250}}}, {950 - gap - 940, 0}},
        // Up over the control is the short way; down would leave the screen as well.
        {"the bottom edge on a control by the screen's foot", {{{500, 0}, {700, 120}}}, {0, 120 + gap - 100}},
        // Left, off the first, lands on the second: up clears both, and is shorter than right.
        {"one at each end", {{{880, 150}, {1000, 250}}, {{150, 150}, {260, 250}}}, {0, 250 + gap - 100}},
        // Left is the shortest way, but off the screen's left edge; up and down leave it too: right, across it.
        {"a tall control over its right side", {{{620, 50}, {1500, 1000}}}, {1500 + gap - 300, 0}},
        // No way out fits: the words stay where the lesson put them.
        {"a control as large as the screen", {screen}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec2 move = WordsPlacement::ClearOf(words, c.aimedAt, screen);
        EXPECT_NEAR(move.x, c.move.x, 0.01f);
        EXPECT_NEAR(move.y, c.move.y, 0.01f);
        const Rect moved{words.min + move, words.max + move};
        if (move != Vec2{}) {
            for (const Rect& aimed : c.aimedAt) EXPECT_FALSE(moved.Overlaps(aimed));
        }
    }
}

TEST(TutorialL2DeployAnchorTest, PointsBehindTheCaterpillarNeverInFrontOfIt) {
    struct Case {
        std::set<std::pair<int, int>> taken;
        std::optional<TutorialGridCell> caterpillar;
        bool found;
        TutorialGridCell cell;
    };
    const Case cases[] = {
        {{}, TutorialGridCell{3, 2}, true, {0, 2}},
        {{{0, 2}}, TutorialGridCell{3, 2}, true, {2, 2}},
        {{{0, 2}, {2, 2}}, TutorialGridCell{3, 2}, true, {1, 2}},
        {{{0, 2}}, TutorialGridCell{0, 2}, false, {0, 2}},
        {{{0, 2}}, std::nullopt, false, {0, 2}},
    };
    for (const Case& test : cases) {
        TutorialGridCell cell;
        const bool found = TutorialL2DeployAnchor::TryResolveDeployCell(
            {0, 2}, test.caterpillar, [&](int x, int y) { return !test.taken.contains({x, y}); }, cell);
        EXPECT_EQ(found, test.found) << test.cell.ToString();
        EXPECT_EQ(cell, test.cell);
    }
    TutorialGridCell cell;
    EXPECT_FALSE(TutorialL2DeployAnchor::TryResolveDeployCell({0, 2}, std::nullopt, {}, cell));
}

TEST(TutorialAutoSkipRulesTest, ASetIsSparedWhenItsLessonIsDoneOrCannotBeDone) {
    using namespace TutorialAutoSkipRules;
    EXPECT_TRUE(L2Upgrade(false, 34, 10, true));
    EXPECT_FALSE(L2Upgrade(false, 35, 10, true));
    EXPECT_TRUE(L2Upgrade(true, 35, 10, true));
    EXPECT_TRUE(L2Upgrade(false, 35, 10, false));
    EXPECT_TRUE(L3Boost(false, false, 499));
    EXPECT_FALSE(L3Boost(false, false, 500));
    EXPECT_TRUE(L3Boost(false, true, 500));
    EXPECT_TRUE(L7SkillTree(false, false, 100, 0));  // no medicine tree to teach
    EXPECT_FALSE(L7SkillTree(false, true, 10, 10));
    EXPECT_TRUE(L7SkillTree(false, true, 9, 10));
}

TEST(TutorialSpotlightCheckTest, ASpotlightNeedsOneOfItsTowersPlaced) {
    EXPECT_TRUE(TutorialSpotlightCheck::AnyIndexHasTower({}, 0));
    EXPECT_FALSE(TutorialSpotlightCheck::AnyIndexHasTower({3}, 2));
    EXPECT_TRUE(TutorialSpotlightCheck::AnyIndexHasTower({3, 1}, 2));
    EXPECT_FALSE(TutorialSpotlightCheck::AnyIndexHasTower({0}, 0));
}

}  // namespace
}  // namespace game
