/*
 * Opens the referral centre from a canned answer and plays its invite and join panels. The hooks
 * stand in for claiming, submitting, reloading and signing in again, and the tests hand results
 * straight to the panels' handlers, so no answer has to come from a back end. What is checked is
 * how a panel ends up: button usable or not, tab reloaded, message shown, row corrected.
 */
#include <gtest/gtest.h>

#include "base/json.h"
#include "core/text/texts.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/widgets/text_field.h"
#include "referral/logic/referral_session.h"
#include "referral/logic/referral_share.h"
#include "referral/referral_center_view.h"
#include "referral/referral_entry_gate.h"
#include "referral/referral_panels.h"
#include "support/game_test.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

// The tests lean on these values: WELCOME_GIFT comes first and so gives the first row, INVITE_LV1
// has three claims pending, and seven invited friends are the ratio's second number.
constexpr char kBody[] = R"({
  "userReferralCode": "CLOVER7Q",
  "joinMissions": [
    {"missionCode": "WELCOME_GIFT", "status": "CLAIMABLE", "rewardItems": [{"itemType": "CURRENCY", "itemCode": "NECTAR", "quantity": 500}]},
    {"missionCode": "PROGRESS_REWARD", "status": "LOCKED", "rewardItems": [{"itemType": "CURRENCY", "itemCode": "AMBER", "quantity": 20}]}
  ],
  "activityPoints": {"points": 120, "milestones": [
    {"milestoneCode": "M1", "requiredPoints": 100, "rewardItems": [{"itemType": "CURRENCY", "itemCode": "NECTAR", "quantity": 300}]},
    {"milestoneCode": "M2", "requiredPoints": 400, "rewardItems": [{"itemType": "CURRENCY", "itemCode": "AMBER", "quantity": 30}]}
  ]},
  "inviteMissions": {"totalInvitedFriends": 7, "missions": [
    {"missionCode": "INVITE_LV1", "completedFriendCount": 5, "pendingClaimCount": 3, "rewardItems": [{"itemType": "CURRENCY", "itemCode": "NECTAR", "quantity": 200}]}
  ]}
})";

// The centre opened from a fresh answer, with every way out of its panels under the test's hand.
class ReferralPanelsTest : public support::GameTest {
protected:
    void SetUp() override {
        StartOnStage();
        BrekPopupManager::Instance();
        // The answer must be published before the centre is instantiated, since that is where the
        // centre takes it from.
        ReferralEntryHandoff::Publish(
            {ReferralConfigOutcome::Success, base::FromJsonText<ReferralConfigResponse>(kBody)});
        Node* centre = engine::Instantiate("Referral", engine::FindNode("Canvas"));
        Frames(2);
        invite = centre->GetInChildren<ReferralInviteFriendsPanel>(true);
        join = centre->GetInChildren<ReferralJoinRewardsPanel>(true);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null panel.
        ASSERT_TRUE(invite && join);
        for (ReferralClaimCrediting* crediting : {&invite->Crediting, &join->Crediting}) {
            crediting->ReachabilityProbe = [this] { return reachable; };
            crediting->ReauthHook = [this] { ++reauths; };
            // An empty result takes the place of crediting, so a claim in these tests pays nothing
            // out.
            crediting->PendingApplier = [](base::WriteKind, const std::vector<PendingRewardDto>&) {
                return PendingRewardApplyResult();
            };
        }
        // The return value tells the panel whether a reload began, which for some outcomes decides
        // between silence and a message.
        invite->ReloadTabHook = join->ReloadTabHook = [this] {
            ++reloads;
            return reloadStarts;
        };
    }

    // The key of the message that came up, dismissed; empty when none did.
    template <class Panel>
    std::string MessageOf(const Panel& panel) {
        // The wait is bounded because some cases expect no message; those end after thirty frames
        // with an empty key.
        for (int frame = 0; frame < 30 && !Shows("PopupMessage/Confirm"); ++frame) Frames(1);
        if (!Shows("PopupMessage/Confirm")) return "";
        Until("PopupMessage/Confirm");
        Tap("PopupMessage/Confirm");
        Gone("PopupMessage");
        return panel.LastPresentedKey();
    }

    // The button is looked up anew at each call, so a redrawn row gives its current one.
    engine::Button& FirstClaim() const {
        return *join->GetNode()->Find("Rows")->Child(0)->Find("Claim")->Get<engine::Button>();
    }

    ReferralInviteFriendsPanel* invite = nullptr;
    ReferralJoinRewardsPanel* join = nullptr;
    bool reachable = true, reloadStarts = false;
    int reauths = 0, reloads = 0;
};

TEST_F(ReferralPanelsTest, AFailedJoinClaimReloadsOrExplainsAsItsOutcomeSays) {
    Tap("Referral/TabJoin");
    Until("JoinPanel/Rows/ReferralRow/Claim");
    using enum ReferralClaimOutcome;
    struct Case {
        ReferralClaimOutcome outcome;
        bool reloadStarts, reachable;
        std::string message;
        int reloads, reauths;
    };
    // NotFound is silent because a reload starts; NotClaimable asks for one too, but it does not
    // start, so the player gets a message. RewardNotGrantable asks for none although one could
    // start. NoResponse takes its wording from whether the network is reachable.
    for (const Case& c : std::vector<Case>{{NotFound, true, true, "", 1, 0},
                                           {NotClaimable, false, true, "REFERRAL_ERR_GENERIC", 1, 0},
                                           {RewardNotGrantable, true, true, "REFERRAL_ERR_GENERIC", 0, 0},
                                           {SessionExpired, false, true, "REFERRAL_ERR_GENERIC", 0, 1},
                                           {NoResponse, false, true, "SERVER_NO_RESPONSE", 0, 0},
                                           {NoResponse, false, false, "NETWORK_REQUIRED", 0, 0}}) {
        SCOPED_TRACE(base::EnumName(c.outcome));
        reloads = reauths = 0;
        reloadStarts = c.reloadStarts;
        reachable = c.reachable;
        // True means that the claim was taken up, so the button stays locked until a result comes.
        join->Claimer = [](const std::string&) { return true; };
        // The tap itself has to happen online, or it would be refused at once. The case's own
        // value is put back before the result, as if the connection had dropped in between.
        reachable = true;
        join->OnClaimTapped("WELCOME_GIFT");
        EXPECT_FALSE(FirstClaim().IsInteractable());
        reachable = c.reachable;
        join->HandleClaimResult({c.outcome, false, std::nullopt, "WELCOME_GIFT"});
        // The button is freed whatever the outcome, even when a message is still to come.
        EXPECT_TRUE(FirstClaim().IsInteractable());
        EXPECT_EQ(MessageOf(*join), c.message);
        EXPECT_EQ(reloads, c.reloads);
        EXPECT_EQ(reauths, c.reauths);
    }

    // Offline, the tap says so and leaves the button as it was.
    reachable = false;
    join->OnClaimTapped("WELCOME_GIFT");
    EXPECT_TRUE(FirstClaim().IsInteractable());
    EXPECT_EQ(MessageOf(*join), "NETWORK_REQUIRED");
}

TEST_F(ReferralPanelsTest, ACodeIsSentAsTypedAndEveryAnswerLeavesTheEntryAsItSays) {
    std::vector<std::string> sent;
    join->Submitter = [&](const std::string& code) { sent.push_back(code); };
    join->InFlightProbe = [] { return false; };
    Tap("Referral/TabJoin");
    Until("JoinPanel/Code");
    Tap("JoinPanel/Code");
    // Spaces alone leave the button off. They stay in the field, so the next text follows them:
    // three and one make the four leading spaces in the code sent, which the panel does not trim.
    Type("   ");
    EXPECT_EQ(std::size_t(join->GetNode()->Find("Code")->Get<engine::TextField>()->characterLimit),
              ReferralCodeShape::MaxLength)
        << "a code that a player can type is one that an install referrer can bring";
    engine::Button& confirm = *join->GetNode()->Find("Confirm")->Get<engine::Button>();
    EXPECT_FALSE(confirm.IsInteractable());
    Type(" mira42 ");
    Tap("JoinPanel/Confirm");
    EXPECT_EQ(sent, std::vector<std::string>{"    mira42 "});
    EXPECT_EQ(join->State(), ReferralJoinRewardsPanel::EntryState::Submitting);

    reachable = false;
    // A lost answer puts the entry back to Idle with its text still there, so the second tap on
    // Confirm below can send it again.
    join->HandleResult({ReferralEnterCodeOutcome::NoResponse});
    EXPECT_EQ(join->State(), ReferralJoinRewardsPanel::EntryState::Idle);
    EXPECT_EQ(MessageOf(*join), "NETWORK_REQUIRED");

    // Already referred by someone the session cannot name: the error, then the plank for an unknown friend.
    reachable = true;
    Tap("JoinPanel/Confirm");
    // This refusal is final for the entry: it goes to Referred, not Idle, and the confirm button
    // disappears.
    join->HandleResult({ReferralEnterCodeOutcome::AlreadyReferred});
    EXPECT_EQ(MessageOf(*join), "REFERRAL_ERR_ALREADY_REFERRED");
    EXPECT_EQ(join->State(), ReferralJoinRewardsPanel::EntryState::Referred);
    Until("JoinPanel/InvitedBy");
    Expect("JoinPanel/InvitedBy/Text", Tr("REFERRAL_INVITED_BY_UNKNOWN"));
    EXPECT_FALSE(Shows("JoinPanel/Confirm"));
}

TEST_F(ReferralPanelsTest, ActivityAndInviteClaimsReloadExplainOrCorrectTheRowAsTheyMust) {
    using A = ReferralActivityClaimOutcome;
    // Both outcomes reload the tab. The second also explains itself although the reload has
    // started, where the first stays silent.
    for (const auto& [outcome, message] : std::vector<std::pair<A, std::string>>{
             {A::MilestoneNotFound, ""}, {A::NotEnoughReferrals, "REFERRAL_ERR_NOT_ENOUGH_REFERRALS"}}) {
        SCOPED_TRACE(base::EnumName(outcome));
        reloads = 0;
        reloadStarts = true;
        invite->HandleClaimResult({outcome, false, std::nullopt, "M1"});
        EXPECT_EQ(reloads, 1);
        EXPECT_EQ(MessageOf(*invite), message);
    }

    // The row drew three claims: all three are asked for, and a corrected count redraws it.
    std::vector<std::pair<std::string, int>> asked;
    invite->RowClaimer = [&](const std::string& code, int count, const std::string&) {
        asked.emplace_back(code, count);
        return true;
    };
    Expect("Rows/ReferralRow/Claim/Multiplier", "x3");
    invite->OnInviteRowClaimTapped("INVITE_LV1");
    ASSERT_EQ(asked, (std::vector<std::pair<std::string, int>>{{"INVITE_LV1", 3}}));
    ASSERT_TRUE(invite->AwaitingRequestUuid());
    // The result names the mission and the three claims asked for, while the state set next
    // carries the back end's own numbers: six friends completed and two claims pending.
    ReferralInviteMissionClaimResult stale{ReferralInviteClaimOutcome::ClaimCountStale, "INVITE_LV1", 3};
    stale.MissionState = InviteMissionStateDto{"INVITE_LV1", 6, 2};
    invite->HandleInviteClaimResult(stale);
    EXPECT_EQ(MessageOf(*invite), "");
    // The row gets one frame to redraw before its labels are read: x3 becomes x2, and the ratio
    // shows six of the seven invited.
    Frames(1);
    Expect("Rows/ReferralRow/Claim/Multiplier", "x2");
    Expect("Rows/ReferralRow/Ratio/Value", "6/7");
    EXPECT_EQ(invite->DrawnPendingCount("INVITE_LV1"), 2);
}

}  // namespace
}  // namespace game
