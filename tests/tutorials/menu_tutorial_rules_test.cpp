/*
 * Checks the decisions behind the menu lessons with plain values, with no scene and no fixture.
 * The first tests cover when a lesson holds the back button, which steps belong to a level's chain
 * and which menu stages must wait. The rest follow the alchemist's guide: the resolver picks a
 * lesson and a pot from pots, balances and held keys, and a session then takes taps, refusals and
 * status changes until it closes with the keys to write. The gates and sessions keep state between
 * calls, so the order of the lines inside a test matters; no test leaves anything for another.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/tutorials/logic/alchemist_guide.h"
#include "core/tutorials/logic/menu_stage_priority_rule.h"
#include "core/tutorials/logic/menu_tutorial_rules.h"

namespace game {
namespace {

using enum AlchemistGuidePotStatus;
using Transition = BackButtonSuppressionGate::Transition;

TEST(BackButtonSuppressionGateTest, SwitchesOffOnceAndOnOnceAndReleasesOnlyWhatItHeld) {
    BackButtonSuppressionGate gate;
    // A gate that has held nothing has nothing to give back, so neither call may ask for the back
    // button to be switched on.
    EXPECT_EQ(gate.Release(), Transition::None);
    EXPECT_EQ(gate.Reconcile(false), Transition::None);
    EXPECT_EQ(gate.Reconcile(true), Transition::Disable);
    // Asking again for the state already reached yields None, so a caller may reconcile repeatedly
    // without switching the button twice.
    EXPECT_EQ(gate.Reconcile(true), Transition::None);
    EXPECT_EQ(gate.Reconcile(false), Transition::Enable);
    EXPECT_EQ(gate.Reconcile(true), Transition::Disable);
    // Release undoes the Disable just above; after the Enable two lines up it would have had
    // nothing to undo.
    EXPECT_EQ(gate.Release(), Transition::Enable);
    EXPECT_FALSE(gate.IsSuppressed());
}

TEST(TutorialSkipGenerationTest, EveryBumpMakesWhatWasCapturedStale) {
    TutorialSkipGeneration generation;
    EXPECT_NE(generation.Current(), TutorialSkipGeneration::NeverCaptured);
    const int captured = generation.Current();
    // Bump returns the new generation, here 2. The captured value stays as it was, and that
    // mismatch is what makes it stale.
    EXPECT_EQ(generation.Bump(), 2);
    EXPECT_TRUE(generation.IsStale(captured));
    EXPECT_FALSE(generation.IsStale(generation.Current()));
}

// A chain node for the rules: a level and its links.
struct Node : ITutorialMenuChainNode {
    explicit Node(int level) : level(level) {}
    int ChainRequiredLevel() const override { return level; }
    std::vector<const ITutorialMenuChainNode*> Links() const override { return links; }
    int level;
    // Raw pointers that own nothing: each test keeps its nodes as locals and fills the links after
    // building them, which is what lets a chain loop back on itself.
    std::vector<const ITutorialMenuChainNode*> links;
};

TEST(TutorialMenuChainCollectorTest, WalksEachChainOfTheLevelDepthFirstAndEachStepOnce) {
    Node a(5), b(5), shared(9), c(5), d(7), e(7), loop(5);
    a.links = {&shared, &b};
    c.links = {&shared};
    d.links = {&e};
    loop.links = {&a};
    b.links = {&loop};  // back to the head through a loop
    // Only heads are filtered by level: d, at 7, is left out together with e, while shared, at 9,
    // comes in as a link of a. From a the walk takes shared, then b, then loop, whose link back to
    // a is already visited. Then c adds only itself, since shared is already listed. The null head
    // is skipped.
    const auto chain = TutorialMenuChainCollector::Collect({&a, &c, &d, nullptr}, 5);
    const std::vector<const ITutorialMenuChainNode*> expected{&a, &shared, &b, &loop, &c};
    EXPECT_EQ(chain, expected);
    EXPECT_TRUE(TutorialMenuChainCollector::Collect({&d}, 5).empty());
}

TEST(TutorialMenuTrackedChainTest, FindsTheTrackedHeadWhoseChainHoldsTheStep) {
    Node plain(19), head(19), middle(19), tail(19);
    head.links = {&middle};
    middle.links = {&tail};
    // Compares addresses, so that only head carries a code, though all four nodes have level 19.
    const auto codeOf = [&](const ITutorialMenuChainNode& node) {
        return &node == &head ? std::string("MENU_L19_ALCHEMIST_INTRO") : std::string();
    };
    const std::vector<const ITutorialMenuChainNode*> registry{&plain, &head};
    // The tail is two links away from the head, so the search has to follow the whole chain and
    // not just the direct links.
    EXPECT_EQ(TutorialMenuTrackedChain::FindHead(registry, &tail, codeOf), &head);
    EXPECT_EQ(TutorialMenuTrackedChain::FindHead(registry, &head, codeOf), &head);
    // The step is in the registry and heads its own chain, but its code is empty, so that chain is
    // not a tracked one.
    EXPECT_EQ(TutorialMenuTrackedChain::FindHead(registry, &plain, codeOf), nullptr);
    EXPECT_EQ(TutorialMenuTrackedChain::FindHead(registry, nullptr, codeOf), nullptr);
}

TEST(MenuStagePriorityRuleTest, ABlockingPopupHoldsBackAllButTheRewardsAndTheReferralPrompt) {
    using enum MenuStage;
    for (MenuStage stage : {TreeTutorial, StartTutorial, MissionTutorial, PromotionPopup, LevelMap}) {
        EXPECT_TRUE(MenuStagePriorityRule::IsBlocked(stage, {.BlockingPopupOnScreen = true}));
    }
    EXPECT_FALSE(MenuStagePriorityRule::IsBlocked(RewardPopups, {.BlockingPopupOnScreen = true}));
    EXPECT_FALSE(MenuStagePriorityRule::IsBlocked(ReferralFtue, {.BlockingPopupOnScreen = true}));
    EXPECT_FALSE(MenuStagePriorityRule::HeldBackByAPopup(static_cast<MenuStage>(8)));
    // A step on screen holds back StartTutorial but not TreeTutorial, whereas a blocking popup
    // holds back both.
    EXPECT_FALSE(MenuStagePriorityRule::IsBlocked(TreeTutorial, {.TutorialStepOnScreen = true}));
    EXPECT_TRUE(MenuStagePriorityRule::IsBlocked(StartTutorial, {.TutorialStepOnScreen = true}));
}

// ---- The alchemist's guide ----

namespace K = TutorialTrackKeys;

struct ResolveCase {
    const char* name;
    std::set<std::string> keys;
    std::vector<AlchemistGuidePotStatus> pots;
    std::int64_t amber, flower;
    AlchemistGuideSubSet subSet;
    // The index into pots, or -1 when no lesson is chosen.
    int pot;
    // The keys expected in the decision, compared in order. They can be due even when no lesson is
    // chosen, as with a brew under way.
    std::vector<std::string> writes;
};

TEST(AlchemistGuideResolverTest, ChoosesTheLessonAndThePotFromThePotsTheBalancesAndTheLedger) {
    const std::string alchemizeAuto = std::string(K::MenuL19AlchemistGuideAlchemize) + ":AUTO_SKIP";
    const ResolveCase cases[] = {
        {"an idle pot and amber", {}, {BLOCKED, UNBLOCKED, UNBLOCKED}, 5, 0, AlchemistGuideSubSet::Alchemize, 1, {}},
        {"too little amber", {}, {UNBLOCKED}, 4, 0, AlchemistGuideSubSet::None, -1, {}},
        {"a negative balance", {}, {UNBLOCKED}, -1, 0, AlchemistGuideSubSet::None, -1, {}},
        {"a brew under way", {}, {ALCHEMIZING}, 0, 0, AlchemistGuideSubSet::None, -1, {alchemizeAuto}},
        {"brewing and done, flower",
         {},
         {ALCHEMIZED, ALCHEMIZING, ALCHEMIZING},
         0,
         9,
         AlchemistGuideSubSet::SpeedUp,
         1,
         {alchemizeAuto}},
        {"brewing and done, no flower",
         {},
         {ALCHEMIZED, ALCHEMIZING},
         0,
         8,
         AlchemistGuideSubSet::Collect,
         0,
         {alchemizeAuto}},
        {"collect already done",
         {K::MenuL19AlchemistGuideCollect, K::MenuL19AlchemistGuideAlchemize},
         {ALCHEMIZED, ALCHEMIZING},
         0,
         0,
         AlchemistGuideSubSet::None,
         -1,
         {}},
        {"no pots at all", {}, {}, 99, 99, AlchemistGuideSubSet::None, -1, {}},
    };
    for (const ResolveCase& each : cases) {
        // The last two arguments are the prices, 5 amber to brew and 9 flower to speed up. The
        // cases sit on both sides of them: 5 amber gives Alchemize and 4 gives None; 9 flower
        // speeds up pot 1, while 8 falls back to collecting from pot 0.
        const auto decision = AlchemistGuideResolver::Resolve(&each.keys, &each.pots, each.amber, each.flower, 5, 9);
        EXPECT_EQ(decision.SubSet, each.subSet) << each.name;
        EXPECT_EQ(decision.TargetPotIndex, each.pot) << each.name;
        std::vector<std::string> writes;
        for (const auto& write : decision.KeysToWrite) writes.push_back(write.ToString());
        EXPECT_EQ(writes, each.writes) << each.name;
    }
    EXPECT_TRUE(AlchemistGuideResolver::CanAfford(0, -3));
    EXPECT_EQ(AlchemistGuideResolver::FirstPot(nullptr, UNBLOCKED), AlchemistGuideResolver::NoPot);
    EXPECT_EQ(AlchemistGuidePotStatusMapper::FromName("ALCHEMIZING"), ALCHEMIZING);
    // Names match by exact case, and one that does not match becomes BLOCKED, a status that the
    // cases above never choose as a target.
    EXPECT_EQ(AlchemistGuidePotStatusMapper::FromName("alchemizing"), BLOCKED);
}

std::vector<std::string> Texts(const std::vector<TutorialTrackWrite>& writes) {
    std::vector<std::string> texts;
    for (const auto& write : writes) texts.push_back(write.ToString());
    return texts;
}

TEST(AlchemistGuideSessionTest, ASpeedUpEndsWhenTheTappedPotIsDoneAndARefusedTapCountsForNothing) {
    AlchemistGuideSession session;
    ASSERT_TRUE(session.Begin({.SubSet = AlchemistGuideSubSet::SpeedUp, .TargetPotIndex = 2}));
    // A running session refuses a second Begin and keeps its own target, pot 2, as the next lines
    // show.
    EXPECT_FALSE(session.Begin({.SubSet = AlchemistGuideSubSet::Collect, .TargetPotIndex = 0}));
    EXPECT_EQ(session.OnPotStatusChanged(1, ALCHEMIZED).Action, AlchemistGuideSessionAction::None);  // another pot
    session.OnGuidedButtonTapped(40);
    const auto done = session.OnPotStatusChanged(2, ALCHEMIZED);
    EXPECT_EQ(done.Action, AlchemistGuideSessionAction::Close);
    EXPECT_EQ(Texts(done.Writes), std::vector<std::string>{"MENU_L19_ALCHEMIST_GUIDE_SPEED_UP:FINISHED"});
    EXPECT_FALSE(session.IsRunning());

    // The screen refused the action in the frame of the tap: when the brew runs out by itself, the lesson is dropped.
    ASSERT_TRUE(session.Begin({.SubSet = AlchemistGuideSubSet::SpeedUp, .TargetPotIndex = 0}));
    // The refusal comes before the tap here, and both carry the number 77. That match is what lets
    // the session discard a tap it has not yet seen.
    session.OnActionRefused(0, 77);
    session.OnGuidedButtonTapped(77);
    EXPECT_FALSE(session.Tapped);
    const auto dropped = session.OnPotStatusChanged(0, ALCHEMIZED);
    EXPECT_EQ(dropped.Action, AlchemistGuideSessionAction::Close);
    EXPECT_TRUE(dropped.Writes.empty());
}

TEST(AlchemistGuideSessionTest, ACollectEndsWithItsNoticeAndASkipWritesItsKeys) {
    AlchemistGuideSession session;
    ASSERT_TRUE(session.Begin({.SubSet = AlchemistGuideSubSet::Collect, .TargetPotIndex = 0}));
    EXPECT_EQ(session.OnGuidedButtonTapped(5).Action, AlchemistGuideSessionAction::ShowRewardNotice);
    // The emptied pot does not end a collect; the session waits for the reward notice to close.
    EXPECT_EQ(session.OnPotStatusChanged(0, UNBLOCKED).Action, AlchemistGuideSessionAction::None);
    const auto closed = session.OnRewardNoticeClosed();
    // A finished collect also closes the Alchemize key, so that the brewing lesson is not left
    // open behind it.
    EXPECT_EQ(Texts(closed.Writes), (std::vector<std::string>{"MENU_L19_ALCHEMIST_GUIDE_COLLECT:FINISHED",
                                                              "MENU_L19_ALCHEMIST_GUIDE_ALCHEMIZE:AUTO_SKIP"}));

    // A collect that the screen refused closes with its notice and writes nothing.
    ASSERT_TRUE(session.Begin({.SubSet = AlchemistGuideSubSet::Collect, .TargetPotIndex = 0}));
    session.OnGuidedButtonTapped(6);
    // The reverse order of the speed-up case: the refusal follows the tap of the same number and
    // still cancels it.
    session.OnActionRefused(0, 6);
    const auto refused = session.OnRewardNoticeClosed();
    EXPECT_EQ(refused.Action, AlchemistGuideSessionAction::Close);
    EXPECT_TRUE(refused.Writes.empty());

    ASSERT_TRUE(session.Begin({.SubSet = AlchemistGuideSubSet::Alchemize, .TargetPotIndex = 1}));
    EXPECT_EQ(Texts(session.OnSkipPressed().Writes),
              std::vector<std::string>{"MENU_L19_ALCHEMIST_GUIDE_ALCHEMIZE:SKIPPED"});
    // The first skip ended the session, so a second press finds nothing running and does nothing.
    EXPECT_EQ(session.OnSkipPressed().Action, AlchemistGuideSessionAction::None);
}

TEST(AlchemistGuideSelfActionTest, WhatThePlayerDoesAloneClosesTheKeysNotYetHeld) {
    const std::set<std::string> held{K::MenuL19AlchemistGuideAlchemize};
    EXPECT_EQ(AlchemistGuideSelfAction::FromStatusChange(UNBLOCKED, ALCHEMIZING),
              AlchemistGuidePlayerAction::Alchemize);
    EXPECT_EQ(AlchemistGuideSelfAction::FromStatusChange(ALCHEMIZING, ALCHEMIZED), AlchemistGuidePlayerAction::None);
    // Alchemize is already held, so Collect is the only key left to write.
    EXPECT_EQ(Texts(AlchemistGuideSelfAction::WritesFor(AlchemistGuidePlayerAction::Collect, false, &held)),
              std::vector<std::string>{"MENU_L19_ALCHEMIST_GUIDE_COLLECT:AUTO_SKIP"});
    EXPECT_TRUE(AlchemistGuideSelfAction::WritesFor(AlchemistGuidePlayerAction::SpeedUp, true, nullptr).empty());
}

TEST(AlchemistGuideEntryGateTest, OpensOnceOwnsTheVeilOnlyWhenItShowedItAndTimesOut) {
    AlchemistGuideEntryGate gate;
    EXPECT_TRUE(gate.Open(100, true, false));
    EXPECT_FALSE(gate.Open(101, true, false));
    EXPECT_FALSE(gate.IsTimedOut(109.9));
    // The limit is 10 after the opening at 100, and it is inclusive: 109.9 is still in time, 110
    // is not.
    EXPECT_TRUE(gate.IsTimedOut(110));
    // True tells the caller to take down the veil that this gate put up; the second Close returns
    // false, so it comes down once.
    EXPECT_TRUE(gate.Close());
    EXPECT_FALSE(gate.Close());
    EXPECT_FALSE(gate.Open(5, true, true));  // the veil was up already
    // Close stays false because the veil was not this gate's, so whoever showed it keeps it.
    EXPECT_FALSE(gate.Close());
}

}  // namespace
}  // namespace game
