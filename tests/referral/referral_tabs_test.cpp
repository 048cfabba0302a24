/*
 * Checks how the referral centre's two tabs are built from the back end's answer and the shared
 * config, and which level results of an invited player are reported. The builders accept null for
 * a missing answer and fall back on the config's texts; with an answer, its missions, milestones
 * and counts become rows with states and rewards. The claim overlay then takes a built row and
 * returns an altered copy. The reporter test stands apart and replaces the analytics and the
 * stored referred flag with lambdas.
 */
#include <gtest/gtest.h>

#include "base/json.h"
#include "referral/referral_tabs.h"
#include "support/game_test.h"

namespace game {
namespace {

using enum ReferralRewardState;

class ReferralTabsTest : public support::GameTest {
protected:
    void SetUp() override { StartOnStage(); }

    static const ReferralCenterConfig* Config() { return ReferralCenterConfig::Shared(); }
};

// Before any answer, the tabs are the authored ones: a placeholder, a note and an avatar, and nothing to claim.
TEST_F(ReferralTabsTest, WithoutAnAnswerTheTabsAreTheAuthoredOnes) {
    ASSERT_TRUE(Config());
    const ReferralJoinRewardsTab join = ReferralJoinRewardsTabBuilder::Build(nullptr, Config());
    EXPECT_EQ(join.FriendCodePlaceholder, "REFERRAL_ENTER_FRIEND_CODE");
    EXPECT_TRUE(join.Rows.empty());
    const ReferralInviteFriendsTab invite = ReferralInviteFriendsTabBuilder::Build(nullptr, Config());
    EXPECT_EQ(invite.StackNoteText, "REFERRAL_STACK_NOTE");
    EXPECT_TRUE(invite.DefaultAvatar);
    EXPECT_EQ(invite.CurrentPoints, 0);
    EXPECT_TRUE(invite.Milestones.empty() && invite.Rows.empty() && invite.InvitedFriends.empty());
    // With no config either, there is no authored text to fall back on, and the placeholder comes
    // out empty instead of the build failing.
    EXPECT_TRUE(ReferralJoinRewardsTabBuilder::Build(nullptr, nullptr).FriendCodePlaceholder.empty());
}

TEST_F(ReferralTabsTest, AnAnswerIsReadAsTheBackEndWroteIt) {
    // The body packs the awkward inputs together: a status in the wrong case, a quantity too large
    // for an int, codes with no match, a padded item type and a milestone claimed before its
    // points were reached.
    const auto body = base::FromJsonText<ReferralConfigBody>(R"({
      "userReferralCode": "",
      "joinMissions": [
        {"missionCode": "WELCOME_GIFT", "status": "claimed", "rewardItems": [{"itemType": "CURRENCY", "itemCode": "NECTAR", "quantity": 5000000000}]},
        {"missionCode": "SECRET", "status": "CLAIMABLE", "rewardItems": [{"itemType": "CURRENCY", "itemCode": "SHELLS", "quantity": 2}]}
      ],
      "activityPoints": {"points": 40, "milestones": [
        {"milestoneCode": "M1", "requiredPoints": 100, "claimedAt": "2026-12-01T00:00:00Z",
         "rewardItems": [{"itemType": " tower ", "itemCode": "TOWER_HAIRY_CATERPILLAR", "quantity": 1}]},
        {"milestoneCode": "M2", "requiredPoints": 200,
         "rewardItems": [{"itemType": "TOWER", "itemCode": "TOWER_UNKNOWN", "quantity": 1},
                         {"itemType": "TOWER", "itemCode": "TOWER_STINKBUG_CHEMIST", "quantity": 1}]}
      ]},
      "inviteMissions": {"totalInvitedFriends": 9, "missions": [
        {"missionCode": "INVITE_LV1", "completedFriendCount": 4, "pendingClaimCount": 3},
        {"missionCode": "INVITE_LV11", "completedFriendCount": 6, "pendingClaimCount": 0}
      ]}
    })");

    const ReferralJoinRewardsTab join = ReferralJoinRewardsTabBuilder::Build(&body, Config());
    ASSERT_EQ(join.Rows.size(), 2u);
    EXPECT_EQ(join.Rows[0].TitleText, "REFERRAL_MISSION_JOIN_LV1");
    EXPECT_EQ(join.Rows[0].State, Locked);  // the status words are read exactly
    // 5000000000 does not fit a 32-bit int, so the amount is held at the largest value,
    // 2147483647, instead of wrapping round.
    EXPECT_EQ(join.Rows[0].Rewards.at(0).Amount, 2147483647);
    EXPECT_FLOAT_EQ(join.Rows[0].Rewards.at(0).IconScale, 0.85f);
    // A mission code with no title of its own is shown as it came.
    EXPECT_EQ(join.Rows[1].TitleText, "SECRET");
    EXPECT_EQ(join.Rows[1].State, Claimable);
    // The unmatched item keeps its raw code as label and gets no icon, yet its type still reads
    // CURRENCY_NECTAR, so the type alone does not tell that an item was recognised.
    const ReferralRewardEntry& unknown = join.Rows[1].Rewards.at(0);
    EXPECT_EQ(unknown.Label, "SHELLS");
    EXPECT_FALSE(unknown.Icon);
    EXPECT_EQ(unknown.Type, RewardList::CURRENCY_NECTAR);

    const ReferralInviteFriendsTab invite = ReferralInviteFriendsTabBuilder::Build(&body, Config());
    EXPECT_EQ(invite.MyReferralCode, "");  // the answer's own code, even empty, not the authored one
    ASSERT_EQ(invite.Milestones.size(), 2u);
    EXPECT_EQ(invite.Milestones[0].Status, Claimed);  // claimed below its requirement
    EXPECT_TRUE(invite.Milestones[0].Claimed);
    // The type " tower " still matches, so item types are read without regard to case or outer
    // spaces, unlike the status words.
    EXPECT_EQ(invite.Milestones[0].TowerBadge, engine::Picture("tower_hairy_caterpillar"));
    EXPECT_FALSE(invite.Milestones[1].TowerBadge);  // only the first tower line is looked up
    // M2 has no claimedAt, and 40 points fall short of its 200.
    EXPECT_EQ(invite.Milestones[1].Status, Locked);
    ASSERT_EQ(invite.Rows.size(), 2u);
    // The pending count decides the state: 3 pending make the row claimable with a stack of 3, and
    // 0 leave it locked although 6 friends completed the mission. The ratio sets completed friends
    // against all invited ones, here 6 of 9.
    EXPECT_EQ(invite.Rows[0].State, Claimable);
    EXPECT_EQ(invite.Rows[0].StackCount, 3);
    EXPECT_TRUE(invite.Rows[0].ShowNotification);
    EXPECT_EQ(invite.Rows[1].State, Locked);
    EXPECT_EQ(invite.Rows[1].RatioCurrent, 6);
    EXPECT_EQ(invite.Rows[1].RatioTotal, 9);
    EXPECT_EQ(invite.TotalFriendsInvited, 9);

    // What a claim left in the session lies over the drawn row, without changing it.
    const ReferralMissionRow settled = ReferralInviteRowOverlay::Apply(invite.Rows[0], ReferralInviteMissionState{0});
    EXPECT_EQ(settled.State, Locked);
    EXPECT_EQ(settled.StackCount, 0);
    EXPECT_FALSE(settled.ShowNotification);
    // The overlay takes away what could be claimed, but the 4 friends who completed the mission
    // still count in the ratio.
    EXPECT_EQ(settled.RatioCurrent, 4);
    EXPECT_EQ(invite.Rows[0].StackCount, 3);
}

TEST_F(ReferralTabsTest, OnlyAReferredPlayersFirstWinOfLevel11Or25IsReported) {
    std::vector<int> reported;
    // Both hooks are returned by reference and replaced by assignment. The flag is read through a
    // local, so it can be switched off halfway through the test.
    ReferralInviteeProgressReporter::Analytics() = [&](Analytic, int level) { reported.push_back(level); };
    bool referred = true;
    ReferralInviteeProgressReporter::PersistedReferred() = [&] { return referred; };
    struct Case {
        int level;
        bool won, first;
    };
    // The first three cases each miss one condition: 11 is not a first win, 25 was lost, and 12 is
    // not a reported level. The last two meet them all.
    for (const Case& c : {Case{11, true, false}, Case{25, false, true}, Case{12, true, true}, Case{11, true, true},
                          Case{25, true, true}})
        ReferralInviteeProgressReporter::Report(c.level, c.won, c.first);
    referred = false;
    // The same arguments went through a moment ago, so only the referred flag can hold this one
    // back.
    ReferralInviteeProgressReporter::Report(25, true, true);
    EXPECT_EQ(reported, (std::vector<int>{11, 25}));
}

}  // namespace
}  // namespace game
