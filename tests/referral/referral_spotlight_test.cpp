/*
 * Drives the referral prompt on the menu tutorials' overlay and checks what it shows, which taps
 * it reports and when it comes down. Two tests talk to the presenter directly, with the fixture
 * counting its three events. The popup test goes through ReferralFtueSpotlight instead, with the
 * clock, state, environment and analytics replaced, and the last one checks a single environment
 * reading. Overlay parts are found by name under TutorialMenu, which therefore has to be
 * instantiated before the presenter is asked for.
 */
#include <gtest/gtest.h>

#include "core/tutorials/menu/tutorial_menu.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/view.h"
#include "referral/referral_ftue.h"
#include "referral/referral_spotlight_view.h"
#include "support/game_test.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

// The prompt on the menu tutorials' own overlay, over a medallion in the screen's corner.
class ReferralSpotlightViewTest : public support::GameTest {
protected:
    void SetUp() override {
        StartOnStage();
        Node* medallionNode = engine::Instantiate("ButtonMenu", engine::FindNode("Canvas"));
        medallionNode->SetName("Medallion");
        medallionNode->SetAnchoredPosition({-640, 260});
        medallion = medallionNode->Get<engine::Button>();
        anchor = medallionNode->Find("Icon");
        engine::Instantiate("TutorialMenu");
        Frames(2);
        presenter = ReferralFtueSpotlightView::OnOverlay();
        // A failed ASSERT leaves SetUp at this point, so a null presenter is not subscribed to;
        // TearDown then meets the same null and returns early.
        ASSERT_TRUE(presenter);
        view = TutorialMenu::Instance()->GetNode()->Get<ReferralFtueSpotlightView>();
        presenter->Tapped.Subscribe(this, [this] { ++tapped; });
        presenter->MedallionTapped.Subscribe(this, [this] { ++medallionTapped; });
        presenter->TornDown.Subscribe(this, [this] { ++tornDown; });
    }
    // The overlay goes with the game, after this fixture's own members: it must not count into them then.
    void TearDown() override {
        if (!presenter) return;
        presenter->Tapped.Unsubscribe(this);
        presenter->MedallionTapped.Unsubscribe(this);
        presenter->TornDown.Unsubscribe(this);
    }

    static Vec2 Centre(const Node& node) { return node.WorldRect().Center(); }
    // The name must be a part the overlay has, because the result of Find is dereferenced
    // unchecked.
    static Node& Overlay(std::string_view name) { return *TutorialMenu::Instance()->GetNode()->Find(name); }

    engine::Button* medallion = nullptr;
    Node* anchor = nullptr;
    ReferralFtuePresenter* presenter = nullptr;
    ReferralFtueSpotlightView* view = nullptr;
    int tapped = 0, medallionTapped = 0, tornDown = 0;
};

TEST_F(ReferralSpotlightViewTest, TheSpotlightRingsTheMedallionLeavesItBrightAndLetsOnlyItThrough) {
    presenter->Show(ReferralFtueVisual::Spotlight, anchor, medallion);
    Frames(2);
    ASSERT_TRUE(presenter->IsShowing());
    const Vec2 centre = Centre(*anchor);
    EXPECT_NEAR(Overlay("Pointer").Position().x, centre.x, 1);
    EXPECT_NEAR(Overlay("Pointer").Position().y, centre.y, 1);
    ASSERT_TRUE(Overlay("Highlight").IsActive());
    EXPECT_NEAR(Overlay("Highlight").Position().x, centre.x, 1);
    EXPECT_TRUE(Overlay("Blocker").IsActive());
    EXPECT_TRUE(Overlay("Skip").IsActive());
    // Pointer and highlight are centred on the icon passed as anchor, while the pass-through and
    // the hole are centred on the button's own rectangle, so the two groups are measured against
    // different nodes.
    const base::Rect button = medallion->GetNode()->WorldRect();
    EXPECT_NEAR(Centre(Overlay("ButtonPassthrough")).x, button.Center().x, 1);
    EXPECT_NEAR(Centre(Overlay("ButtonPassthrough")).y, button.Center().y, 1);

    // The dim covers the screen but for a hole whose clear core holds the whole medallion.
    engine::Image* dim = view->SharedDim();
    EXPECT_FLOAT_EQ(dim->color.a, ReferralFtueSpotlightView::DefaultDimAlpha);
    const base::Rect hole = dim->GetNode()->WorldRect();
    EXPECT_NEAR(hole.Center().x, button.Center().x, 1);
    EXPECT_NEAR(hole.Center().y, button.Center().y, 1);
    // The clear core is taken as 0.57 of the hole's radius. A hole 400 wide gives 200 * 0.57 =
    // 114, which is enough for a button of up to 228 on its longer side.
    const float clearRadius = hole.Size().x / 2 * 0.57f;
    EXPECT_GE(clearRadius, std::max(button.Size().x, button.Size().y) / 2);
    for (const char* band : {"Top", "Bottom", "Left", "Right"}) {
        Node* node = dim->GetNode()->Find(band);
        EXPECT_FLOAT_EQ(node->Get<engine::Image>()->color.a, ReferralFtueSpotlightView::DefaultDimAlpha) << band;
        // The bands carry the same alpha as the image with the hole, and one that reached over the
        // button would darken what the hole leaves bright.
        EXPECT_FALSE(node->WorldRect().Overlaps(button)) << band;
    }

    // A tap on the open screen and one on Skip both raise Tapped. The pass-through raises
    // MedallionTapped alone, which is why tapped stays at 2 after the third tap.
    Tap("1800,1000");
    EXPECT_EQ(tapped, 1);
    Tap("TutorialMenu/Skip");
    EXPECT_EQ(tapped, 2);
    Tap("TutorialMenu/ButtonPassthrough");
    EXPECT_EQ(medallionTapped, 1);
    EXPECT_EQ(tapped, 2);

    // The second call must be harmless: TornDown is raised once for both. The dim has to be clear
    // straight away, while the overlay's parts are checked after a frame has run.
    presenter->TearDown();
    presenter->TearDown();
    EXPECT_EQ(tornDown, 1);
    EXPECT_FLOAT_EQ(dim->color.a, 0);
    EXPECT_FLOAT_EQ(dim->GetNode()->Find("Top")->Get<engine::Image>()->color.a, 0);
    Frames(1);
    for (const char* part : {"Pointer", "Highlight", "Blocker", "Skip", "ButtonPassthrough"})
        EXPECT_FALSE(Overlay(part).IsActive()) << part;
}

// The nudge lays nothing over the menu: the tap that opened it is not read, a later one away from the medallion is.
TEST_F(ReferralSpotlightViewTest, TheNudgeOnlyPointsAndHearsTapsAwayFromTheMedallion) {
    presenter->Show(ReferralFtueVisual::FingerOnly, anchor, medallion);
    Frames(2);
    EXPECT_TRUE(Overlay("Pointer").IsActive());
    EXPECT_FALSE(Overlay("Blocker").IsActive());
    EXPECT_FALSE(Overlay("Highlight").IsActive());
    // With no blocker up, this tap is aimed at the medallion's own node, and it must not count as
    // a tap elsewhere.
    Tap("Medallion");
    EXPECT_EQ(tapped, 0);
    Tap("1800,1000");
    EXPECT_EQ(tapped, 1);
}

// The prompt's driver takes the spotlight down as soon as a popup comes up over the menu.
TEST_F(ReferralSpotlightViewTest, APopupTakesTheSpotlightDown) {
    double now = 0;
    // Collaborators() is held by reference, so the assignments below reach the driver itself. The
    // clock reads the local `now`, and the test moves time by assigning to it.
    ReferralFtueSpotlight::Seams& seams = ReferralFtueSpotlight::Collaborators();
    seams.MonotonicClock = [&] { return now; };
    seams.StateReader = [] { return ReferralFtueState(); };
    // Every input is reported as unblocked except the popup, which is read live, so the popup
    // shown below is the one thing that changes in this probe's answer.
    seams.EnvironmentProbe = [] {
        return ReferralFtueGateInputs::Unblocked().WithBlockingPopupUp(ReferralFtueEnvironment::AnyBlockingPopupUp());
    };
    seams.AnalyticsReporter = [](const std::string&) {};
    // The driver is asked at 0 and again at 2 on the replaced clock, and the spotlight is required
    // only after the second call.
    ReferralFtueSpotlight::TryShowOnMainMenu(medallion, anchor);
    now = 2;
    ReferralFtueSpotlight::TryShowOnMainMenu(medallion, anchor);
    Frames(2);
    // Without this check, the None expected after the popup could pass with nothing ever having
    // been shown.
    ASSERT_EQ(view->Visual(), ReferralFtueVisual::Spotlight);
    EXPECT_TRUE(Overlay("Blocker").IsActive());

    BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupQuit);
    Frames(3);
    EXPECT_EQ(view->Visual(), ReferralFtueVisual::None);
    EXPECT_FALSE(ReferralFtueSpotlight::IsShowing());
    EXPECT_FALSE(Overlay("Blocker").IsActive());
    EXPECT_FLOAT_EQ(view->SharedDim()->color.a, 0);
}

// A screen over the menu that the view manager does not list, the settings, keeps the spotlight away as any other does.
TEST_F(ReferralSpotlightViewTest, AScreenOverTheMenuThatNoManagerListsCountsAsCovering) {
    Node* settings = Node::Create("Settings", engine::FindNode("Canvas"));
    auto* screen = settings->Add<engine::View>();
    // The view is hidden first and shown later, so visibility is the only difference between the
    // two readings, and RewardViewUp must follow it from false to true.
    screen->InstantHide();
    Frames(1);
    EXPECT_FALSE(ReferralFtueEnvironment::Read().RewardViewUp);
    screen->InstantShow();
    Frames(1);
    EXPECT_TRUE(ReferralFtueEnvironment::Read().RewardViewUp);
}

}  // namespace
}  // namespace game
