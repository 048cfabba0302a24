/*
 * Checks the referral rules that need no scene, from the back end's words and timestamps through
 * badges and ladders to share links and prompts. Many are plain functions given literal input.
 * Others, such as the accept gate, the refresh cycle, the badge state and the claim tickets,
 * remember earlier calls, so the order of lines within a test matters. Times are passed in as
 * numbers, so nothing here waits.
 */
#include <gtest/gtest.h>

#include "base/global.h"
#include "referral/logic/referral_badges.h"
#include "referral/logic/referral_keys.h"
#include "referral/logic/referral_ladders.h"
#include "referral/logic/referral_rules.h"
#include "referral/logic/referral_share.h"
#include "referral/logic/referral_wire.h"

namespace game {
namespace {

class ReferralLogic : public testing::Test {
protected:
    // Several rules keep their state outside the test object; without this reset, a login bumped
    // or a refresh armed in one test could reach the next.
    void TearDown() override { base::ResetGlobals(); }
};

TEST_F(ReferralLogic, ErrorTablesReadTheBackEndsWordsExactly) {
    // The lookup goes by the exact text: "Bad Request" means an invalid code, while
    // "invalid_code", which looks closer, falls to Unknown, as does an empty word.
    EXPECT_EQ(ReferralEnterCodeErrors::Resolve("Bad Request"), ReferralEnterCodeOutcome::InvalidCode);
    EXPECT_EQ(ReferralEnterCodeErrors::Resolve("invalid_code"), ReferralEnterCodeOutcome::Unknown);
    EXPECT_EQ(ReferralEnterCodeErrors::Resolve(""), ReferralEnterCodeOutcome::Unknown);
    EXPECT_EQ(ReferralActivityClaimErrors::Resolve("MILESTONE_NOT_CLAIMABLE"),
              ReferralActivityClaimOutcome::NotEnoughReferrals);
    EXPECT_EQ(ReferralClaimErrors::Resolve("MISSION_NOT_CLAIMABLE"), ReferralClaimOutcome::NotClaimable);
    EXPECT_TRUE(ReferralClaimErrors::IsStaleLadder(ReferralClaimOutcome::NotReferred));
    // Staleness and reloading are separate questions: too few referrals is not a stale ladder, yet
    // the tab is still reloaded.
    EXPECT_FALSE(ReferralActivityClaimErrors::IsStaleLadder(ReferralActivityClaimOutcome::NotEnoughReferrals));
    EXPECT_TRUE(ReferralActivityClaimErrors::ShouldReloadTab(ReferralActivityClaimOutcome::NotEnoughReferrals));
    EXPECT_EQ(ReferralInviteClaimStatuses::Resolve("CLAIM_COUNT_STALE"), ReferralInviteClaimOutcome::ClaimCountStale);
    EXPECT_EQ(ReferralInviteClaimErrors::ResolveHttp(400), ReferralInviteClaimOutcome::BadRequest);
    EXPECT_EQ(ReferralInviteClaimErrors::ResolveHttp(0), ReferralInviteClaimOutcome::Unknown);
    // A stale count makes the cached configuration be given up, but it is not a final answer about
    // the payment.
    EXPECT_TRUE(ReferralInviteClaimErrors::ShouldGiveUpCachedConfig(ReferralInviteClaimOutcome::ClaimCountStale));
    EXPECT_FALSE(ReferralInviteClaimErrors::IsFinalPaidAnswer(ReferralInviteClaimOutcome::ClaimCountStale));
}

TEST_F(ReferralLogic, TimestampsOfEveryAcceptedFormReadAsOneInstantToTheMillisecond) {
    using std::chrono::milliseconds;
    // This is the reference instant: 17:00 at +07:00 is the same 10:00 UTC, and a text without a
    // zone is read as UTC.
    const auto plain = ReferralTimestamps::TryParseUtc("2026-03-01T10:00:00Z");
    ASSERT_TRUE(plain);
    EXPECT_EQ(ReferralTimestamps::TryParseUtc("2026-03-01T17:00:00+07:00"), plain);
    EXPECT_EQ(ReferralTimestamps::TryParseUtc("2026-03-01T10:00:00"), plain);
    // The digits after the point are a decimal fraction, not a count of milliseconds: .5 is 500
    // ms, .05 is 50 and .007 is 7.
    for (const auto& [text, fraction] : {std::pair{"2026-03-01T10:00:00.123Z", 123},
                                         {"2026-03-01T10:00:00.5Z", 500},
                                         {"2026-03-01T10:00:00.05+00:00", 50},
                                         {"2026-03-01T17:00:00.007+07:00", 7}})
        EXPECT_EQ(ReferralTimestamps::TryParseUtc(text), *plain + milliseconds(fraction)) << text;
    // A space in place of the T, a fourth fraction digit, an empty text and a day that February
    // lacks each give no value.
    for (const char* bad : {"2026-03-01 10:00:00Z", "2026-03-01T10:00:00.1234Z", "", "2026-02-30T10:00:00Z"})
        EXPECT_FALSE(ReferralTimestamps::TryParseUtc(bad)) << bad;
    EXPECT_EQ(TryGetAttributedAtUtc(ReferredByDto{"Mira", "MIRA42", "2026-03-01T10:00:00.5Z"}),
              *plain + milliseconds(500));
    // A mission without a claim time gives an empty result, not some zero date.
    EXPECT_FALSE(TryGetClaimedAtUtc(JoinMissionDto{}));
}

TEST_F(ReferralLogic, AnAnswerIsAcceptedOnlyWhenNewestAndOfThisLogin) {
    const auto a = ReferralConfigAcceptGate::IssueSequence();
    const auto b = ReferralConfigAcceptGate::IssueSequence();
    const int epoch = ReferralSessionEpoch::Current();
    // Once the newer b is in, the older a is refused, so a slow early answer cannot overwrite a
    // later one.
    EXPECT_TRUE(ReferralConfigAcceptGate::TryAccept(epoch, b));
    EXPECT_FALSE(ReferralConfigAcceptGate::TryAccept(epoch, a));

    const auto c = ReferralConfigAcceptGate::IssueSequence();
    // The refresh retires what was issued before it: c is refused although it is newer than the
    // accepted b, and nothing counts as accepted until an answer issued afterwards gets in.
    ReferralConfigRefreshRequest::RequestRefresh();
    EXPECT_TRUE(ReferralConfigRefreshRequest::IsArmed());
    EXPECT_FALSE(ReferralConfigAcceptGate::AcceptedSinceRetirement());
    EXPECT_FALSE(ReferralConfigAcceptGate::TryAccept(epoch, c));
    const auto d = ReferralConfigAcceptGate::IssueSequence();
    // Here d is recent enough, but the login has changed: it fails under the old epoch and passes
    // under the current one. The refusal does not use up its sequence.
    ReferralSessionEpoch::Bump();
    EXPECT_FALSE(ReferralConfigAcceptGate::TryAccept(epoch, d));
    EXPECT_TRUE(ReferralConfigAcceptGate::TryAccept(ReferralSessionEpoch::Current(), d));
    EXPECT_TRUE(ReferralConfigAcceptGate::AcceptedSinceRetirement());
}

TEST_F(ReferralLogic, TheRefreshCycleAndTheSubmitGateKeepTheirTimes) {
    // Consumed at 10, the cycle is due again 120 seconds later, at 130 exactly. The answer of true
    // uses up the mark, so asking again at 131 gives false.
    ReferralConfigRefreshCycle::MarkConsumed(10);
    EXPECT_FALSE(ReferralConfigRefreshCycle::ShouldRearm(129.9));
    EXPECT_TRUE(ReferralConfigRefreshCycle::ShouldRearm(130));
    EXPECT_FALSE(ReferralConfigRefreshCycle::ShouldRearm(131));

    ReferralSubmitGate gate;
    // A submission begun at 5 holds the gate until 17, twelve seconds on, with the limit itself
    // included. Expiring frees the gate, so a new one may begin at the same moment.
    EXPECT_TRUE(gate.TryBegin(5));
    EXPECT_FALSE(gate.TryBegin(6));
    EXPECT_FALSE(gate.ExpireIfStale(16.9));
    EXPECT_TRUE(gate.ExpireIfStale(17));
    EXPECT_TRUE(gate.TryBegin(17));
}

TEST_F(ReferralLogic, HydrationIsTheAuthorityOnAttribution) {
    ReferralSession session;
    session.ApplyReferredBy(ReferredByDto{"Mira"});
    // An absent referrer applied alone leaves Mira in place, whereas hydrating from a whole body
    // that names none clears her.
    session.ApplyReferredBy(std::nullopt);
    EXPECT_TRUE(session.IsReferred());
    ReferralConfigBody body;
    // The mission with an empty code is skipped, which is why only one status is kept below.
    body.joinMissions = {{.missionCode = "WELCOME_GIFT", .status = "CLAIMABLE"}, {.missionCode = "", .status = "X"}};
    ReferralConfigSessionHydrator::Apply(&body, &session);
    EXPECT_FALSE(session.IsReferred());
    EXPECT_EQ(session.TryGetMissionStatus("WELCOME_GIFT"), "CLAIMABLE");
    EXPECT_EQ(session.MissionStatusByCode().size(), 1u);
}

TEST_F(ReferralLogic, BadgesComeFromTheConfigurationUnlessClaimedJustNow) {
    ReferralConfigBody body;
    // The status is in lower case here and must still count as claimable.
    body.joinMissions = {{.missionCode = "WELCOME_GIFT", .status = "claimable"}};
    body.activityPoints = ActivityPointsDto{120, {{.milestoneCode = "M1", .requiredPoints = 100}}};
    // I1 has its five friends but sets no pending claim, and its badge stays off; M1 is lit
    // because 120 points reach its 100.
    body.inviteMissions = InviteMissionsDto{5, {{.missionCode = "I1", .completedFriendCount = 5}}};
    ReferralBadgeFlags flags;
    ASSERT_TRUE(ReferralBadgeFromConfig::TryDerive(&body, flags));
    EXPECT_TRUE(flags.JoinRewardsUnclaimed);
    EXPECT_TRUE(flags.ActivityPointsUnclaimed);
    EXPECT_FALSE(flags.InviteMissionsUnclaimed);
    // The map overrides what the body says: M1 is still reachable by points, but its claim puts
    // the badge out.
    const std::map<std::string, std::string> claimed{{"M1", "CLAIMED"}};
    ASSERT_TRUE(ReferralBadgeFromConfig::TryDerive(&body, &claimed, flags));
    EXPECT_FALSE(flags.ActivityPointsUnclaimed);
    // The unclaimed join reward alone keeps the medallion's dot lit; the invite tab has its own
    // dot and does not show it.
    EXPECT_TRUE(flags.MedallionDot());
    EXPECT_FALSE(flags.InviteFriendsTabDot());
}

TEST_F(ReferralLogic, TheBadgeStateTellsOnlyOfChanges) {
    int raised = 0;
    ReferralBadgeState& state = ReferralBadgeState::Current();
    state.OnChanged.Subscribe(base::Owner::WholeRun(), [&](ReferralBadgeFlags) { ++raised; });
    state.ApplyServerFlags({true});
    // The flags are the same as those the server gave, so no second event is raised, whichever way
    // they came.
    state.ApplyLocalFlags({true});
    EXPECT_EQ(raised, 1);
    state.Throttle.MarkCalled(100);
    EXPECT_FALSE(state.Throttle.ShouldCall(159.9));
    EXPECT_TRUE(state.Throttle.ShouldCall(160));
    // A time before the mark at 100 is let through, so a clock set back cannot hold calls off for
    // long.
    EXPECT_TRUE(state.Throttle.ShouldCall(99));
    // The first call lowers the flag and raises an event; the second finds nothing to change.
    // Clearing also resets the throttle: 101 is only one second after the mark, yet the call is
    // allowed.
    state.Clear();
    state.Clear();
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(state.Throttle.ShouldCall(101));
}

TEST_F(ReferralLogic, LaddersMapWhatTheBackEndSent) {
    // The first mission has no code and is dropped, leaving two plans. An empty title falls back
    // to the mission code, and so does a lookup that throws, so one bad title cannot cost the
    // whole ladder.
    std::vector<JoinMissionDto> joins{{.missionCode = ""},
                                      {.missionCode = "WELCOME_GIFT", .status = "CLAIMABLE"},
                                      {.missionCode = "PROGRESS_REWARD"}};
    const auto plans = ReferralJoinLadderMapper::Map(&joins, [](const std::string& code) -> std::string {
        if (code == "PROGRESS_REWARD") throw std::runtime_error("no title");
        return "";
    });
    ASSERT_EQ(plans.size(), 2u);
    EXPECT_EQ(plans[0].TitleKeyOrCode, "WELCOME_GIFT");
    EXPECT_EQ(plans[1].TitleKeyOrCode, "PROGRESS_REWARD");

    // The claim time outranks the points: this one counts as claimed at 100 points although it
    // requires 500. Without a claim time the threshold decides, and reaching it exactly is enough.
    ActivityMilestoneDto claimed{.milestoneCode = "M", .requiredPoints = 500, .claimedAt = "2026-01-01T00:00:00Z"};
    ActivityMilestoneDto reached{.milestoneCode = "N", .requiredPoints = 100};
    EXPECT_EQ(ReferralActivityLadderMapper::StatusOf(&claimed, 100), "CLAIMED");
    EXPECT_EQ(ReferralActivityLadderMapper::StatusOf(&reached, 100), "CLAIMABLE");
    EXPECT_EQ(ReferralActivityLadderMapper::StatusOf(&reached, 99), "LOCKED");

    // Updates name rows by index: B is row 1, and C has no row and is dropped. The repeated B
    // yields two updates in the order given, so applying them in turn ends at CLAIMED.
    EXPECT_EQ(ReferralJoinLadderUpdater::Plan({"A", "B"}, {{"B", "CLAIMABLE"}, {"C", "X"}, {"B", "CLAIMED"}}),
              (std::vector<ReferralLadderRowUpdate>{{1, "CLAIMABLE"}, {1, "CLAIMED"}}));
}

TEST_F(ReferralLogic, TheMarkerSitsBetweenTheRungsItHasPassed) {
    const std::vector<float> fractions{0.1f, 0.5f, 0.9f};
    // 150 is halfway from 100 to 200, so the marker sits halfway from 0.1 to 0.5, at 0.3. Points
    // outside the thresholds are held at the first or last fraction.
    EXPECT_FLOAT_EQ(ReferralActivityMarkerPlanner::MarkerFraction(150, {100, 200, 400}, fractions), 0.3f);
    EXPECT_FLOAT_EQ(ReferralActivityMarkerPlanner::MarkerFraction(50, {100, 200, 400}, fractions), 0.1f);
    EXPECT_FLOAT_EQ(ReferralActivityMarkerPlanner::MarkerFraction(1000, {100, 200, 400}, fractions), 0.9f);
    // Thresholds that repeat, or that differ in number from the fractions, give 0 rather than an
    // interpolated place.
    EXPECT_FLOAT_EQ(ReferralActivityMarkerPlanner::MarkerFraction(150, {100, 100, 400}, fractions), 0);
    EXPECT_FLOAT_EQ(ReferralActivityMarkerPlanner::MarkerFraction(150, {100, 400}, fractions), 0);
}

TEST_F(ReferralLogic, MilestoneVisualsFollowTheSessionsOverride) {
    using enum ReferralMilestoneVisualState;
    // With no override the second flag decides. An override takes its place, and a word it does
    // not know locks the rung; but the first flag, a claim already recorded, stands against such a
    // word.
    EXPECT_EQ(ReferralMilestoneVisual::Resolve(false, true, std::nullopt), Claimable);
    EXPECT_EQ(ReferralMilestoneVisual::Resolve(false, true, "CLAIMED"), Claimed);
    EXPECT_EQ(ReferralMilestoneVisual::Resolve(true, false, "ODD"), Claimed);
    EXPECT_EQ(ReferralMilestoneVisual::Resolve(false, true, "ODD"), Locked);
}

TEST_F(ReferralLogic, ARetryOfOneTapKeepsItsRequestId) {
    const std::string first = ReferralInviteClaimTickets::BeginTap("LV1", 3);
    // Thirty-six characters with a 4 at index 14 is the text form of a version 4 UUID.
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(first[14], '4');
    // The same mission and count give the same id, so a repeated request can be recognised as one
    // claim. A different count is a different claim and gets a new id.
    EXPECT_EQ(ReferralInviteClaimTickets::BeginTap("LV1", 3), first);
    const std::string other = ReferralInviteClaimTickets::BeginTap("LV1", 2);
    EXPECT_NE(other, first);
    // Settling ends the ticket: the same mission and count then start afresh with another id.
    ReferralInviteClaimTickets::Settle("LV1");
    EXPECT_NE(ReferralInviteClaimTickets::BeginTap("LV1", 2), other);
    EXPECT_EQ(ReferralInviteMissionLocalState::AfterSettled(2, 3).PendingClaimCount, 0);
    // Two empty ids are equal, yet with no reward nothing is celebrated; a real id that matches,
    // with a reward to show, is.
    EXPECT_FALSE(ReferralInviteClaimCelebrationRule::ShouldShow("", "", nullptr));
    const std::vector<JoinMissionRewardDto> reward{{"CURRENCY", "NECTAR", 5}};
    EXPECT_TRUE(ReferralInviteClaimCelebrationRule::ShouldShow(first, first, &reward));
}

TEST_F(ReferralLogic, FriendsCardsTakeTheirStageAndAvatar) {
    // Level 0 has a stage of its own, 3, instead of sharing that of the low levels. Level 10 is
    // still stage 0, 11 to 24 give stage 1, and 25 begins stage 2.
    for (const auto& [level, stage] : std::vector<std::pair<int, int>>{{0, 3}, {10, 0}, {11, 1}, {24, 1}, {25, 2}})
        EXPECT_EQ(ReferralInviteeStageRule::Resolve(level), stage) << level;
    // A blank name gets the default bee; any other is trimmed before the suffix is added.
    EXPECT_EQ(ReferralAvatarSpriteKey::Resolve("  "), "img_Bee_Nurse_lb");
    EXPECT_EQ(ReferralAvatarSpriteKey::Resolve(" img_Butterfly "), "img_Butterfly_lb");
}

TEST_F(ReferralLogic, NamesAreCutBetweenCharactersAsTheyAreRead) {
    // Without a measure the limit is a count: twenty letters become twelve and three dots. Fifteen
    // letters pass whole, since cutting them would save no room.
    EXPECT_EQ(ReferralNameTruncation::Fit("abcdefghijklmnopqrst", 0), "abcdefghijkl...");
    EXPECT_EQ(ReferralNameTruncation::Fit("abcdefghijklmno", 0), "abcdefghijklmno");
    // A limit of three is filled by the dots alone, so no letter is kept.
    EXPECT_EQ(ReferralNameTruncation::Fit("abcde", 0, {}, 3), "...");
    // Each of these is one e with two accents: cut after twelve of them, never between an e and its accents.
    std::string accented;
    // Each group takes five bytes, one for the e and two for each accent, hence the 12 * 5 in the
    // expected cut.
    for (int i = 0; i < 16; ++i) accented += "e\xcc\x81\xcc\x82";
    const std::string cut = ReferralNameTruncation::Fit(accented, 0);
    EXPECT_EQ(cut, accented.substr(0, 12 * 5) + "...");
    const auto measure = [](const std::string& text) { return static_cast<float>(text.size()); };
    // This measure counts one per byte, dots included: the name is 10 wide, and five letters with
    // the dots make exactly 8. A width of 7 leaves room for four.
    EXPECT_EQ(ReferralNameTruncation::Fit("Bumble Bee", 8, measure), "Bumbl...");
    EXPECT_EQ(ReferralNameTruncation::Fit("Bumble Bee", 7, measure), "Bumb...");
    // A flag is two letters of a region, and Thai's sara am rides on its consonant: neither is ever cut in half.
    const std::string vn = "\U0001F1FB\U0001F1F3", th = "\U0001F1F9\U0001F1ED", kam = "\u0E01\u0E33";
    // Region letters pair off from the left, so a third one without a partner stands as an element
    // of its own.
    for (const auto& [text, elements] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {vn + th, {vn, th}}, {vn + "\U0001F1F9", {vn, "\U0001F1F9"}}, {kam + "a", {kam, "a"}}})
        EXPECT_EQ(ReferralNameTruncation::TextElements(text), elements) << text;
    std::string flags;
    // Sixteen flags are sixteen elements though thirty-two code points; the cut must fall after
    // twelve whole flags.
    for (int i = 0; i < 16; ++i) flags += vn;
    EXPECT_EQ(ReferralNameTruncation::Fit(flags, 0), flags.substr(0, 12 * vn.size()) + "...");
}

TEST_F(ReferralLogic, CaptionsShareTheSmallerFaceWithinTheirBand) {
    // A size of 0 is left out of the comparison, so 40 remains and is held to the upper bound of
    // 36. In the next line the smaller, 18, is raised to the lower bound of 20.
    EXPECT_FLOAT_EQ(ReferralCaptionFace::Shared(0, 40, 20, 36), 36);
    EXPECT_FLOAT_EQ(ReferralCaptionFace::Shared(18, 40, 20, 36), 20);
    EXPECT_FLOAT_EQ(ReferralCaptionFace::Shared(30, 40, 10, 44), 30);
    // An upper bound of 0 wins even over the lower bound of 10.
    EXPECT_FLOAT_EQ(ReferralCaptionFace::Shared(30, 40, 10, 0), 0);
}

TEST_F(ReferralLogic, TheEntryOpensFromTheCacheOrAFetchOrExplainsWhyNot) {
    EXPECT_EQ(ReferralEntryPolicy::ForOutcome(true, true),
              ReferralEntryDecision::Block(ReferralEntryBlockReason::SessionExpired, true));
    EXPECT_EQ(ReferralEntryPolicy::ForOutcome(false, false),
              ReferralEntryDecision::Block(ReferralEntryBlockReason::ServerNoResponse, false));
    // A cached configuration opens the centre even when the second flag, the network, is off.
    // Without a cache that flag decides between fetching and saying that a network is required.
    EXPECT_EQ(ReferralOpenRule::Decide(true, false, true), OpenDecision::FromCache);
    EXPECT_EQ(ReferralOpenRule::Decide(false, false, true), OpenDecision::NetworkRequired);
    EXPECT_EQ(ReferralOpenRule::Decide(false, true, true), OpenDecision::Fetch);
    // An answer taken at 0 serves until just before 10. A reading time earlier than the answer's,
    // 4 against 5, is refused, and the last flag refuses even an answer one second old.
    EXPECT_TRUE(ReferralEntryHandoffFreshness::IsUsable(0, 9.99, false));
    EXPECT_FALSE(ReferralEntryHandoffFreshness::IsUsable(0, 10, false));
    EXPECT_FALSE(ReferralEntryHandoffFreshness::IsUsable(5, 4, false));
    EXPECT_FALSE(ReferralEntryHandoffFreshness::IsUsable(0, 1, true));
}

TEST_F(ReferralLogic, TheMainMenuSpotlightsThenNudgesUntilShareIsTapped) {
    const auto clear = ReferralFtueGateInputs::Unblocked();
    const ReferralFtueState fresh;
    EXPECT_EQ(ReferralFtueRule::DecideMainMenu(fresh, clear, 1000, 3), ReferralFtueVisual::Spotlight);
    EXPECT_EQ(ReferralFtueRule::DecideMainMenu(fresh, clear.WithRewardViewUp(true), 1000, 3), ReferralFtueVisual::None);
    // Opening the centre at 1000 sets the anchor for the nudge. Three days are 3 * 86400 seconds:
    // one second short shows nothing, and the exact moment shows the finger.
    const auto opened = ReferralFtueRule::OnIconTapped(fresh, 1000);
    EXPECT_EQ(ReferralFtueRule::DecideMainMenu(opened, clear, 1000 + 3 * 86400 - 1, 3), ReferralFtueVisual::None);
    EXPECT_EQ(ReferralFtueRule::DecideMainMenu(opened, clear, 1000 + 3 * 86400, 3), ReferralFtueVisual::FingerOnly);
    // An interval of 0 turns the nudge off, here even after thirty days, instead of making it due
    // at once.
    EXPECT_EQ(ReferralFtueRule::DecideMainMenu(opened, clear, 1000 + 30 * 86400, 0), ReferralFtueVisual::None);
    EXPECT_EQ(ReferralFtueRule::DecideMainMenu(opened, clear.WithDismissedThisSession(true), 1e9, 3),
              ReferralFtueVisual::None);
    // The pointer at the share button ignores both the dismissal and the hidden main menu, which
    // silence only the menu's own prompts.
    EXPECT_TRUE(
        ReferralFtueRule::ShouldPointAtShare(opened, clear.WithDismissedThisSession(true).WithMainMenuVisible(false)));
    // The share tap ends the menu's nudge and the pointer alike, however much time has gone by.
    const auto shared = ReferralFtueRule::OnShareTapped(opened);
    EXPECT_EQ(ReferralFtueRule::DecideMainMenu(shared, clear, 1e9, 3), ReferralFtueVisual::None);
    EXPECT_FALSE(ReferralFtueRule::ShouldPointAtShare(shared, clear));
    // The anchor is 1000 and the clock reads 999, so the clock has gone back since the centre was
    // opened.
    EXPECT_TRUE(ReferralFtueRule::AnchorIsInTheFuture(opened, 999));
}

TEST_F(ReferralLogic, APromptWaitsForTwoQuietSeconds) {
    ReferralFtueSettleGate gate;
    // The quiet time runs from the first good observation, at 0; the later ones do not restart it.
    // It is settled at 2.0 without a further observation.
    for (double t : {0.0, 1.0, 1.9}) gate.Observe(true, t);
    EXPECT_FALSE(gate.IsSettled(1.9));
    EXPECT_TRUE(gate.IsSettled(2.0));
    // One disturbance throws away the time gathered so far: counting starts again at 2.2 and ends
    // at 4.2.
    gate.Observe(false, 2.1);
    gate.Observe(true, 2.2);
    EXPECT_FALSE(gate.IsSettled(4.1));
    EXPECT_TRUE(gate.IsSettled(4.2));
}

TEST_F(ReferralLogic, SessionFlagsLastOneLogin) {
    ReferralFtueSession::MarkDismissed();
    EXPECT_TRUE(ReferralFtueSession::DismissedThisSession());
    // Nothing clears the flag itself here; the change of login alone makes it read as unset.
    ReferralSessionEpoch::Bump();
    EXPECT_FALSE(ReferralFtueSession::DismissedThisSession());
}

TEST_F(ReferralLogic, AStreakFiresOnceAtItsThresholdAndStaysArmed) {
    ReferralStreakState state;
    std::vector<bool> fired;
    for (int i = 0; i < 6; ++i) {
        // The thresholds are five wins and three losses. Only the fifth win fires; the sixth does
        // not, although the popup remains armed.
        const auto outcome = ReferralStreakRule::Apply(state, true, 5, 3);
        fired.push_back(outcome.ShouldFire);
        state = outcome.State;
    }
    EXPECT_EQ(fired, (std::vector<bool>{false, false, false, false, true, false}));
    EXPECT_TRUE(state.PopupArmed);
    EXPECT_EQ(state.ArmedKind, ReferralStreakKind::WinStreak);
    // The losses set the win count back to 0, and the third one arms the loss kind in place of the
    // win kind.
    for (int i = 0; i < 3; ++i) state = ReferralStreakRule::Apply(state, false, 5, 3).State;
    EXPECT_EQ(state.WinStreak, 0);
    EXPECT_EQ(state.ArmedKind, ReferralStreakKind::LossStreak);
    ReferralStreakState off;
    // A threshold of 0 turns the loss streak off, so nine losses in a row arm nothing.
    for (int i = 0; i < 9; ++i) off = ReferralStreakRule::Apply(off, false, 5, 0).State;
    EXPECT_FALSE(off.PopupArmed);
}

TEST_F(ReferralLogic, TheInstallReferrerGivesTheCodeItCarries) {
    // The code may stand alone, follow another parameter, or come with its equals sign still
    // escaped as %3D.
    for (const char* text : {"ref_code=ABC123", "utm_source=x&ref_code=ABC123", "ref_code%3DABC123"})
        EXPECT_EQ(ReferralInstallReferrerParser::TryParseCode(text), "ABC123") << text;
    // The key must be in lower case. The first ref_code decides: when its value is blank once
    // unescaped, the later ABC is not tried.
    for (const char* text : {"REF_CODE=ABC123", "ref_code=", "ref_code=%20&ref_code=ABC", "=ABC", ""})
        EXPECT_FALSE(ReferralInstallReferrerParser::TryParseCode(text)) << text;
    // A percent sign without two hexadecimal digits is kept as it stands, and the spaces around
    // the code are trimmed.
    EXPECT_EQ(ReferralInstallReferrerParser::TryParseCode("ref_code= 100%zz "), "100%zz");
}

TEST_F(ReferralLogic, OnlyTheShapeOfAnInviteCodeIsAReferralCode) {
    using namespace std::string_literals;
    // Whatever a share link carries unescaped is a code: a link of the game's own brings it back as it went.
    for (const std::string& code :
         {"ABC"s, "CLOVER7Q"s, "mira-42_x"s, "MIRA.42~x"s, std::string(ReferralCodeShape::MaxLength, 'Z')}) {
        // Encode escapes the key and the code together and the parser undoes it, so a code that
        // fits must survive the round trip unchanged.
        EXPECT_EQ(ReferralInstallReferrerParser::TryParseCode(ReferralReferrerParam::Encode(code)), code);
        EXPECT_TRUE(ReferralCodeShape::Fits(code)) << code;
    }
    // The s suffix matters for A\0B: a plain literal would end at the zero and pass as the one
    // letter A. The last entry is one character over the limit whose exact length was accepted
    // above.
    for (const std::string& code : {""s, "100%zz"s, "ab c"s, "ABC\r\nXYZ"s, "A\0B"s, "\xff\xfe"s, "PÉTALE"s, "A/B"s,
                                    "A&B"s, std::string(ReferralCodeShape::MaxLength + 1, 'Z')})
        EXPECT_FALSE(ReferralCodeShape::Fits(code)) << code;
}

TEST_F(ReferralLogic, TheReferrerIsSubmittedAtMostThreeTimes) {
    using Policy = ReferralInstallReferrerPolicy;
    // Two attempts leave room for a third; three leave none. The flags in the next lines stop it
    // even before the first attempt.
    EXPECT_TRUE(Policy::ShouldSubmit(false, 2, false, true));
    EXPECT_FALSE(Policy::ShouldSubmit(false, 3, false, true));
    EXPECT_FALSE(Policy::ShouldSubmit(false, 0, true, true));
    EXPECT_FALSE(Policy::ShouldSubmit(false, 0, false, false));
    // No response says nothing about the code, so it is kept for another try, while a refused code
    // is used up. The second argument turns even a success into a retry.
    EXPECT_EQ(Policy::Decide(ReferralEnterCodeOutcome::NoResponse, false), Policy::Verdict::Retry);
    EXPECT_EQ(Policy::Decide(ReferralEnterCodeOutcome::InvalidCode, false), Policy::Verdict::Consume);
    EXPECT_EQ(Policy::Decide(ReferralEnterCodeOutcome::Success, true), Policy::Verdict::Retry);
}

TEST_F(ReferralLogic, TheShareTextCarriesTheCodeInTheLinkAndOnItsOwnLine) {
    // The outer spaces go, while the inner one and the equals sign are escaped, so the whole stays
    // a single value of the link's referrer parameter.
    EXPECT_EQ(ReferralReferrerParam::Encode(" ab c "), "ref_code%3Dab%20c");
    // A blank code takes the whole referrer parameter out with its separator, whether it stands
    // last, as here, or first, as in the next template.
    EXPECT_EQ(ReferralSharePackage::PlayLink(" ", "com.game", "https://p/d?id={0}&referrer={1}"),
              "https://p/d?id=com.game");
    EXPECT_EQ(ReferralSharePackage::PlayLink("", "com.game", "https://p/d?referrer={1}&id={0}"),
              "https://p/d?id=com.game");
    // An unclosed brace in the template gives an empty link instead of a half-filled one.
    EXPECT_EQ(ReferralSharePackage::PlayLink("A", "com.game", "https://p/d?id={0&referrer={1}"), "");
    const ReferralShareLabels labels{"Android:", "iOS:", "Code:", "(enter it)"};
    // The store address for iOS is empty here, so its line is left out, label included.
    EXPECT_EQ(
        ReferralSharePackage::Build("Come play", "AB1", "com.game", "https://p/d?id={0}&referrer={1}", "", labels),
        "Come play\nAndroid: https://p/d?id=com.game&referrer=ref_code%3DAB1\nCode: AB1 (enter it)");
    // The broken template costs only the Android line. An empty greeting adds no blank line, and
    // without labels the values stand bare.
    EXPECT_EQ(ReferralSharePackage::Build("", "AB1", "com.game", "bad{", "https://apps/x", {}), "https://apps/x\nAB1");
    EXPECT_EQ(ReferralOwnCode::FromConfigBody(nullptr), std::nullopt);
}

TEST_F(ReferralLogic, TheOwnCodeIsWarmedUpOncePerLogin) {
    ReferralOwnCodeWarmup warmup;
    EXPECT_TRUE(warmup.ShouldFetch(false, 1, true));
    EXPECT_FALSE(warmup.ShouldFetch(false, 1, false));
    EXPECT_FALSE(warmup.ShouldFetch(true, 1, true));
    // The mark holds for login 1 only, so login 2 may fetch again. Before that, a first flag set
    // or a last flag unset was enough to prevent the fetch.
    warmup.MarkAttempted(1);
    EXPECT_FALSE(warmup.ShouldFetch(false, 1, true));
    EXPECT_TRUE(warmup.ShouldFetch(false, 2, true));
}

TEST_F(ReferralLogic, EveryOutcomeHasItsMessageKey) {
    // The two lists add up to the total, 39 and 15 to 54, so a key added to either changes two of
    // these counts.
    EXPECT_EQ(ReferralLocalizationKeys::Minted().size(), 39u);
    EXPECT_EQ(ReferralLocalizationKeys::Reused().size(), 15u);
    EXPECT_EQ(ReferralLocalizationKeys::All().size(), 54u);
    EXPECT_EQ(ReferralLocalizationKeys::KeyFor(ReferralEnterCodeOutcome::AlreadyReferred),
              "REFERRAL_ERR_ALREADY_REFERRED");
    // Values outside the table, below it or beyond it, get the generic message, so a caller has a
    // key to show for them too.
    EXPECT_EQ(ReferralLocalizationKeys::KeyFor(-1), "REFERRAL_ERR_GENERIC");
    EXPECT_EQ(ReferralLocalizationKeys::KeyFor(9), "REFERRAL_ERR_GENERIC");
    EXPECT_EQ(ReferralLocalizationKeys::NameKeyFor(" TOWER_X "), "NAME_TOWER_X");
    EXPECT_EQ(ReferralOfflineCopy::ForNoResponse(false).second, "NETWORK_REQUIRED");
}

}  // namespace
}  // namespace game
