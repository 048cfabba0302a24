/*
 * Puts the referral widgets on the stage and checks what they draw, what a tap on them reports and
 * how they fit their room. The ladder, the row and the celebration are instantiated under Canvas,
 * given their data, run for some frames and then read back by node path. Ladder and row hand
 * claims back as codes through a callback into a vector, so a tap that must do nothing shows up as
 * an unchanged list. The remaining tests cover caption levelling, block scaling, the toast's
 * timing and caption sizes in each language.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "base/strings.h"
#include "core/text/texts.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "referral/referral_fitting.h"
#include "referral/referral_texts.h"
#include "referral/referral_widgets.h"
#include "support/game_test.h"

namespace game {
namespace {

using enum ReferralRewardState;

// The type is nectar whatever the label says, so the amber and tower rewards in these tests differ
// from it by amount and label alone.
ReferralRewardEntry Nectar(int amount, std::string label = "NAME_NECTAR") {
    return {RewardList::CURRENCY_NECTAR, amount, {}, std::move(label), 1};
}

class ReferralWidgetsTest : public support::GameTest {
protected:
    void SetUp() override {
        AddContent("tests/referral/content");
        StartOnStage();
    }

    template <class T>
    static T* Make(std::string_view name) {
        return engine::Instantiate<T>(name, engine::FindNode("Canvas"));
    }
    // Counts direct children by their own active flag, so cells that are kept but switched off are
    // left out, and a hidden parent makes no difference.
    static int ActiveChildren(std::string_view container) {
        int active = 0;
        for (Node* child : engine::FindNode(container)->Children()) active += child->IsActiveSelf();
        return active;
    }
};

TEST_F(ReferralWidgetsTest, TheLadderShowsThePointsOpensLockedChestsAndPassesClaimableOnesOn) {
    auto* ladder = Make<ReferralLadder>("ReferralLadder");
    ReferralInviteFriendsTab tab;
    tab.CurrentPoints = 120;
    // The rungs cover a claimed, a claimable and a locked milestone, a locked one with no rewards,
    // and a last one whose 400 points become the total on the end plate.
    tab.Milestones = {{50, "M1", Claimed, true, {}, {Nectar(100)}},
                      {100, "M2", Claimable, false, {}, {Nectar(300)}},
                      {200, "M3", Locked, false, {}, {Nectar(500), Nectar(2, "NAME_AMBER")}},
                      {300, "M4", Locked, false, {}, {}},
                      {400, "M5", Locked, false, {}, {Nectar(900)}}};
    std::vector<std::string> claims;
    ladder->ClaimRequested = [&](const std::string& code) { claims.push_back(code); };
    ladder->Bind(&tab);
    Frames(2);
    Expect("EndPlate/Value", "120/400");
    // 120 lies a fifth of the way from the second rung (0.34) to the third (0.56).
    EXPECT_NEAR(engine::FindNode("Span/Marker")->AnchorMin().x, 0.384f, 1e-3f);

    // Chest names count from 1 and SelectedChest() from 0, with -1 for none, so Chest3 is selected
    // as 2. A second tap on the same chest closes it again.
    Tap("Chest3");
    EXPECT_EQ(ladder->SelectedChest(), 2);
    Until("Tooltip/Plate");
    EXPECT_EQ(ActiveChildren("Tooltip/Plate/Rewards"), 2);
    // Opening the tooltip is only a selection, and the chest still resolves to its locked look.
    EXPECT_EQ(engine::FindNode("Chest3")->Get<ReferralMilestone>()->LastResolvedState(),
              ReferralMilestoneVisualState::Locked);
    Tap("Chest3");
    EXPECT_EQ(ladder->SelectedChest(), -1);
    Gone("Tooltip/Plate");

    Tap("Chest4");  // nothing to show
    EXPECT_EQ(ladder->SelectedChest(), -1);
    // A claimable chest hands its code to ClaimRequested instead of opening the tooltip.
    Tap("Chest2");
    EXPECT_EQ(claims, std::vector<std::string>{"M2"});
    EXPECT_EQ(ladder->SelectedChest(), -1);
    // With claiming off, the tap must neither claim again nor fall back to opening the tooltip.
    ladder->SetClaimInteractable(false);
    Tap("Chest2");
    EXPECT_EQ(claims.size(), 1u);
    EXPECT_EQ(ladder->SelectedChest(), -1);

    // Rungs beyond the authored chests are not drawn, and said so once.
    int told = 0;
    base::OnLogLine().Subscribe(this, [&](base::LogLevel, std::string_view line) {
        told += base::Contains(line, "authors 5 chests, so rungs 6-7 are NOT drawn");
    });
    // The last milestone is repeated to make seven, two more than there are chests. Binding twice
    // shows that the second bind does not log the message again.
    tab.Milestones.resize(7, tab.Milestones.back());
    ladder->Bind(&tab);
    ladder->Bind(&tab);
    base::OnLogLine().Unsubscribe(this);  // `told` goes with this body; the game logs on after it
    EXPECT_EQ(told, 1);
    EXPECT_EQ(ActiveChildren("Span/Chests"), 5);
}

TEST_F(ReferralWidgetsTest, ARowShowsItsStackAndItsNoticeAndCallsBackOnlyWhenClaimable) {
    auto* row = Make<ReferralRewardRow>("ReferralRow");
    ReferralMissionRow mission{
        "REFERRAL_INVITE_ROW_3", "INVITE_3", {Nectar(600), Nectar(1, "NAME_AMBER")}, Claimable, true, 2, 7, 3, true};
    std::vector<std::string> claims;
    const auto claim = [&](const std::string& code) { claims.push_back(code); };
    // The state is passed beside the mission and wins over the mission's own: the second bind
    // below passes Locked while mission.State is still Claimable.
    row->Bind(&mission, Claimable, claim);
    Frames(1);
    Expect("Claim/Multiplier", "x3");
    Expect("Ratio/Value", "2/7");
    EXPECT_TRUE(Shows("ReferralRow/Notice"));
    EXPECT_EQ(ActiveChildren("Rewards"), 2);
    Tap("Claim");
    EXPECT_EQ(claims, std::vector<std::string>{"INVITE_3"});

    mission.StackCount = 1;
    // Binding the same row to fewer rewards must also switch off the cell left over from the first
    // bind.
    mission.Rewards.pop_back();
    row->Bind(&mission, Locked, claim);
    Frames(1);
    EXPECT_FALSE(Shows("Claim/Multiplier"));
    EXPECT_TRUE(Shows("Locked"));
    EXPECT_TRUE(Shows("ReferralRow/Notice"));  // the row's own flag says something waits
    EXPECT_EQ(ActiveChildren("Rewards"), 1);
    // Click() is called on the button itself instead of tapping a place on the screen, and even so
    // no second claim may come out.
    row->GetNode()->Find("Claim")->Get<engine::Button>()->Click();
    EXPECT_EQ(claims.size(), 1u);
}

TEST_F(ReferralWidgetsTest, ACelebrationCopiesItsCellForEachRewardAndNamesTowersAlreadyOwned) {
    auto* celebration = Make<ReferralClaimCelebration>("ReferralCelebration");
    // The second argument lists towers already owned. All three rewards have the nectar type, so
    // the match with TOWER_NECTAR_BEE has to come from the third one's label, and that cell shows
    // the already-owned text in place of a name.
    celebration->Show({Nectar(500), Nectar(3, "NAME_AMBER"), Nectar(1, "NAME_TOWER_NECTAR_BEE")}, {"TOWER_NECTAR_BEE"});
    Frames(1);
    ASSERT_TRUE(celebration->IsShown());
    Node* cells = engine::FindNode("Root/Cells");
    ASSERT_EQ(cells->ChildCount(), 3);
    for (Node* cell : cells->Children()) EXPECT_EQ(cell->Name(), "Cell");
    // The copies share the name Cell, so this path leads to the first of them, the reward of 500;
    // the third has to be reached by index.
    EXPECT_EQ(TextOf("Root/Cells/Cell/Amount"), "X500");
    EXPECT_EQ(cells->Child(2)->Find("Name")->Get<engine::Label>()->Text(),
              ReferralText::Text("REFERRAL_TOWER_ALREADY_OWNED"));
    // An empty translation would let the comparison below pass against an empty title.
    EXPECT_FALSE(Tr("REFERRAL_CLAIM_TITLE").empty());
    Expect("Root/Title", Tr("REFERRAL_CLAIM_TITLE"));
    Tap("Root/Ok");
    EXPECT_FALSE(celebration->IsShown());

    // Cells are kept between showings: one reward leaves three children, two of them switched off.
    celebration->Show({Nectar(50)});
    EXPECT_EQ(ActiveChildren("Root/Cells"), 1);
    EXPECT_EQ(cells->ChildCount(), 3);
}

// A caption that must shrink takes its neighbours down with it, levelling again changes nothing, and a caption left
// alone regains the whole band.
TEST_F(ReferralWidgetsTest, CaptionsShrinkTogetherAndKeepTheirBand) {
    const auto make = [](const char* text) {
        Node* node = Node::Create(text, engine::FindNode("Canvas"));
        node->SetSize({300, 80});
        auto* label = node->Add<engine::Label>();
        label->size = 44;
        label->minSize = 12;
        // Without wrapping, a caption too long for its 300 by 80 box can only shrink, between 44
        // and 12.
        label->wrap = false;
        label->SetPlainText(text);
        return label;
    };
    engine::Label* shortOne = make("COPY");
    engine::Label* longOne = make("A CAPTION FAR TOO LONG FOR ITS BUTTON");
    Frames(1);
    ReferralCaptionFaceSync::Band band;
    ReferralCaptionFaceSync::Apply({shortOne, longOne}, band, false);
    const float levelled = shortOne->size;
    EXPECT_LT(levelled, 44);
    EXPECT_GE(levelled, 12);
    EXPECT_FLOAT_EQ(longOne->size, levelled);
    ReferralCaptionFaceSync::Apply({shortOne, longOne}, band, false);
    EXPECT_FLOAT_EQ(shortOne->size, levelled);
    // An inactive caption no longer counts in the levelling, so the short one is free to grow
    // back.
    longOne->GetNode()->SetActive(false);
    ReferralCaptionFaceSync::Apply({shortOne, longOne}, band);
    // The label's own size was lowered by the earlier calls, so the 44 it started with has to be
    // remembered outside that field.
    EXPECT_FLOAT_EQ(shortOne->size, 44);
}

TEST_F(ReferralWidgetsTest, AFittedBlockScalesByItsParentsHeightWithinItsBoundsAndStillFillsTheWidth) {
    Node* parent = Node::Create("Room", engine::FindNode("Canvas"));
    Node* block = Node::Create("Block", parent);
    auto* fit = block->Add<ReferralFitScale>();
    // The scale is the parent's height over the design height, held between 0.62 and 1: half the
    // height would give 0.5 and is raised to 0.62, and twice the height would give 2 and is cut to
    // 1.
    for (const auto& [height, scale] : std::vector<std::pair<float, float>>{
             {fit->DesignHeight(), 1}, {fit->DesignHeight() / 2, 0.62f}, {fit->DesignHeight() * 2, 1}}) {
        parent->SetSize({1500, height});
        Frames(1);
        EXPECT_FLOAT_EQ(fit->Scale(), scale) << height;
        // The block is resized against its scale, so that the two multiplied fill the parent: at
        // 0.62 it is about 2419 wide, and 2419 * 0.62 comes back to 1500.
        EXPECT_NEAR(block->Size().x * scale, 1500, 0.5f) << height;
        EXPECT_NEAR(block->Size().y * scale, height, 0.5f) << height;
    }
}

// Each copy keeps the pill up for 1.2 s after itself.
TEST_F(ReferralWidgetsTest, TheCopyToastStaysUpForItsTimeAfterTheLastCopy) {
    auto* toast = Make<ReferralCopyToast>("TestCopyToast");
    // The copies come at 0, 0.5 and 1.0 s, and the loop ends at 1.5 s. The last one keeps the
    // toast up until 2.2 s, so it is still there at 2.1 s, when the second copy's time ran out at
    // 1.7 s, and gone at 2.3 s.
    for (int copy = 0; copy < 3; ++copy) {
        toast->Show();
        Wait(0.5f);
    }
    EXPECT_EQ(toast->ShowEpoch(), 3);
    Wait(0.6f);
    EXPECT_TRUE(toast->IsShown());
    Wait(0.2f);
    EXPECT_FALSE(toast->IsShown());
}

// The invite panel's two buttons and the centre's two tabs have room for their words at about the size they were set
// in, in every language: a caption squeezed to fit reads smaller than its neighbours.
TEST_F(ReferralWidgetsTest, TheCodeButtonsAndTheTabsReadAtTheirOwnSizeInEveryLanguage) {
    Node* centre = engine::Instantiate("Referral", engine::FindNode("Canvas"));
    const std::vector<std::pair<const char*, float>> captions = {{"InvitePanel/Side/Copy", 42},
                                                                 {"InvitePanel/Side/Share", 42},
                                                                 {"TabJoin/Caption", 40},
                                                                 {"TabInvite/Caption", 40}};
    for (const Language language : base::EnumValues<Language>()) {
        SetTextLanguage(language);
        // The labels need frames after the language change before their new text and layout are
        // read.
        Frames(2);
        for (const auto& [path, size] : captions) {
            Node* caption = centre->Find(path);
            ASSERT_TRUE(caption) << path;
            engine::Label* label = caption->Get<engine::Label>();
            // Layout().size is the size after fitting, which may drop by at most 15 per cent: from
            // 42 to 35.7 for the buttons and from 40 to 34 for the tabs.
            EXPECT_GE(label->Layout().size, size * 0.85f) << base::EnumName(language) << ": " << label->ShownText();
        }
    }
}

}  // namespace
}  // namespace game
