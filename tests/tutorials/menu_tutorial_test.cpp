#include <gtest/gtest.h>

#include "core/player/data_manager.h"
#include "core/text/localization_manager.h"
#include "core/tutorials/menu/tutorial_menu.h"
#include "engine/scene/templates.h"
#include "engine/widgets/back_key.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "support/game_test.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

class MenuTutorialTest : public support::GameTest {
protected:
    void SetUp() override {
        AddContent("tests/tutorials/content");
        StartOnStage();
        _overlay = engine::Instantiate("TestTutorialMenu");
        Frames(1);
    }

    static TutorialMenu& Overlay() { return *TutorialMenu::Instance(); }
    static int MenuIndex() { return Overlay().currentTutorialIndex(); }

    Node* _overlay = nullptr;
};

TEST_F(MenuTutorialTest, AChainWalksOnAtEachTapAndItsLastStepRecordsTheLevel) {
    ASSERT_TRUE(Overlay().CheckAvailableTutorial(5, false, false));
    EXPECT_FALSE(Overlay().CheckAvailableTutorial(5, false, false));  // one at a time
    Until("Desc/Text", 2);
    Expect("Desc", "Well done! Tap Play to open the map.");
    Tap("Blocker");
    Until([this] { return Shows("Desc") && TextOf("Desc") == "The next level is waiting. Tap it to see what comes."; });
    Tap("Blocker");
    Gone("Desc");
    EXPECT_FALSE(Overlay().IsTutorialActive());
    EXPECT_EQ(MenuIndex(), 5);
    EXPECT_FALSE(Overlay().CheckAvailableTutorial(5, false, false));
}

// Where any tap goes on, a tap on a control that the blocker covers is the control's, and the words stay for a tap on
// the empty screen.
TEST_F(MenuTutorialTest, ATapOnAControlUnderWordsThatAnyTapEndsReachesTheControl) {
    Node* ok = Node::Create("Ok", engine::FindNode("Canvas"));
    ok->SetSize({200, 100});
    ok->SetPosition({300, 300});
    ok->Add<engine::Image>();
    int pressed = 0;
    ok->Add<engine::Button>()->onClick.Subscribe(ok, [&pressed] { ++pressed; });
    ASSERT_TRUE(Overlay().CheckAvailableTutorial(5, false, false));
    Until("Desc/Text", 2);
    Wait(0.5f);
    TapAt(ok->WorldRect().Center());
    Wait(0.2f);
    EXPECT_EQ(pressed, 1);
    Expect("Desc", "Well done! Tap Play to open the map.");
    Tap("Blocker");
    Until([this] { return Shows("Desc") && TextOf("Desc") == "The next level is waiting. Tap it to see what comes."; });
    EXPECT_EQ(pressed, 1);
}

// A skip ends the chain at once: what a step left pending finds itself stale, and the level is recorded.
TEST_F(MenuTutorialTest, ASkipDropsWhatTheChainLeftPending) {
    ASSERT_TRUE(Overlay().CheckAvailableTutorial(5, false, false));
    Tap("Skip");
    EXPECT_FALSE(Overlay().IsTutorialActive());
    Wait(1);
    EXPECT_FALSE(Shows("Desc"));
    EXPECT_FALSE(Shows("Blocker"));
    EXPECT_EQ(MenuIndex(), 5);
}

// The next step cannot start: nothing of the chain stays on screen, and nothing is recorded.
TEST_F(MenuTutorialTest, ANextStepThatCannotStartLeavesNothingBehind) {
    ASSERT_TRUE(Overlay().CheckAvailableTutorial(6, false, false));
    Until("Desc/Text", 1);
    Tap("Blocker");
    EXPECT_FALSE(Overlay().IsTutorialActive());
    Frames(2);
    EXPECT_FALSE(Shows("Desc"));
    EXPECT_FALSE(Shows("Skip"));
    EXPECT_FALSE(Shows("Blocker"));
    EXPECT_LT(MenuIndex(), 6);
}

// Level 19 owns a tracked chain, so the plain chain of that level, listed first, never starts. The unlock popup
// ignores Close for a moment after it shows: a tap then is not taken, and the chain waits for one that closes it.
TEST_F(MenuTutorialTest, TheAlchemistsUnlockIsTheOnlyChainAt19AndWaitsForThePopupToTakeATap) {
    BrekDataManager::Instance()->GetUserData()->UpdateCurrentProgress(1, 19);
    ASSERT_TRUE(Overlay().CheckAvailableTutorial(19, false, false));
    Until("PopupUnlockMinigame");
    Expect("Desc", "Something new has opened! Tap here to go and see it.");
    Wait(1.2f);
    Tap("Blocker");
    Frames(2);
    EXPECT_TRUE(Shows("PopupUnlockMinigame"));
    EXPECT_TRUE(Overlay().IsTutorialActive());
    Wait(0.5f);
    Tap("Blocker");
    Gone("PopupUnlockMinigame", 2);
    EXPECT_FALSE(Overlay().IsTutorialActive());
}

// The overlay goes with its scene in the middle of a chain: the screens that ask find none, the back key is the
// player's again, and nothing of the chain goes on or is recorded; the next scene's overlay offers it afresh.
TEST_F(MenuTutorialTest, NoOverlayOnceItsSceneHasGone) {
    engine::BackKey::SetEnabled(true);
    ASSERT_TRUE(Overlay().CheckAvailableTutorial(5, false, false));
    Until("Desc/Text", 2);
    Frames(1);
    EXPECT_FALSE(engine::BackKey::IsEnabled());
    _overlay->Destroy();
    Frames(1);
    EXPECT_EQ(TutorialMenu::Instance(), nullptr);
    EXPECT_TRUE(engine::BackKey::IsEnabled());
    Wait(2);
    EXPECT_LT(BrekDataManager::Instance()->GetGameCache().GetTutorialIndex(TutorialProgressType::MAIN_MENU), 5);
    _overlay = engine::Instantiate("TestTutorialMenu");
    Frames(1);
    EXPECT_FALSE(Overlay().IsTutorialActive());
    ASSERT_TRUE(Overlay().CheckAvailableTutorial(5, false, false));
    Until("Desc/Text", 2);
    Expect("Desc", "Well done! Tap Play to open the map.");
}

// While a step is on screen the back key does nothing; afterwards it is as it was, which may be off.
TEST_F(MenuTutorialTest, TheBackKeyComesBackAsItWasBeforeTheChain) {
    for (const bool before : {true, false}) {
        engine::BackKey::SetEnabled(before);
        ASSERT_TRUE(Overlay().CheckAvailableTutorial(5, false, false));
        Frames(1);
        EXPECT_FALSE(engine::BackKey::IsEnabled());
        Tap("Skip");
        Frames(1);
        EXPECT_EQ(engine::BackKey::IsEnabled(), before);
        BrekDataManager::Instance()->ResetTutorialProgress(TutorialProgressType::MAIN_MENU);
    }
    engine::BackKey::SetEnabled(true);
}

// The description is typed in, and then follows a change of language as any text of the game does.
TEST_F(MenuTutorialTest, TheTypedDescriptionSpeaksThePlayersLanguage) {
    ASSERT_TRUE(Overlay().CheckAvailableTutorial(6, false, false));
    Until("Desc/Text", 1);
    Expect("Desc", "Well done! Tap Play to open the map.");
    LocalizationManager::Instance()->ChangeLanguage(Language::Vietnamese);
    Frames(2);
    Expect("Desc", "Làm tốt lắm! Chạm Chơi để mở bản đồ.");
    LocalizationManager::Instance()->ChangeLanguage(Language::English);
}

// The developers' buttons come only with their switch, and start the menus' or the battle's lessons afresh.
TEST_F(MenuTutorialTest, TheDevelopersResetButtonsComeOnlyWithTheirSwitch) {
    EXPECT_FALSE(Shows("REST MAIN MENU"));
    _overlay->Destroy();
    engine::Instantiate("TestTutorialMenuForDevelopers");
    Frames(1);
    BrekDataManager& data = *BrekDataManager::Instance();
    data.SaveTutorialProgress(TutorialProgressType::MAIN_MENU, 5);
    data.SaveTutorialProgress(TutorialProgressType::GAME_PLAY, 7);
    Tap("\"REST MAIN MENU\"");
    EXPECT_EQ(MenuIndex(), TutorialProgress::kNotStarted);
    EXPECT_EQ(data.GetGameCache().GetTutorialIndex(TutorialProgressType::GAME_PLAY), 7);
    Tap("\"REST GAME PLAY\"");
    EXPECT_EQ(data.GetGameCache().GetTutorialIndex(TutorialProgressType::GAME_PLAY), TutorialProgress::kNotStarted);
}

TEST_F(MenuTutorialTest, WithTheRemoteSwitchOffNothingStarts) {
    Play("remote config_enable_tutorial=false\nwait 1");
    EXPECT_FALSE(Overlay().IsFirstLaunchChainAvailable(1));
    EXPECT_FALSE(Overlay().CheckAvailableTutorial(5, false, false));
}

// The text box's tail is on the side nearer to what the finger points at, with the guide's portrait or without, and
// follows the finger when it moves to the other side.
TEST_F(MenuTutorialTest, TheTextBoxsTailLeansTowardsTheFingersTarget) {
    Node* canvas = engine::FindNode("Canvas");
    Node* left = Node::Create("LeftTarget", canvas);
    left->SetSize({100, 100});
    left->SetPosition({100, 500});
    Node* right = Node::Create("RightTarget", canvas);
    right->SetSize({100, 100});
    right->SetPosition({1800, 500});
    for (const bool guide : {false, true}) {
        SCOPED_TRACE(guide ? "with the guide" : "plain");
        Overlay().ShowDesc("TUTORIAL_MENU_MISSIONS_OPEN", guide);
        engine::Image* box = engine::FindNode(guide ? "DescGuide" : "Desc")->Get<engine::Image>();
        Overlay().ShowPointerAtPoint(right);
        Frames(1);
        EXPECT_EQ(box->picture, engine::Picture("tutorial_text_box_flip"));
        Overlay().ShowPointer(left);
        Frames(1);
        EXPECT_EQ(box->picture, engine::Picture("tutorial_text_box"));
        Overlay().MovePointerTo({1800, 500});
        Frames(1);
        EXPECT_EQ(box->picture, engine::Picture("tutorial_text_box_flip"));
        Overlay().HidePointer();
    }
}

// A box seated above its target stands narrowed just over it, its tail side at the target's left; the next step's box
// is the whole box again, where that step puts it.
TEST_F(MenuTutorialTest, ABoxSeatedAboveItsTargetStandsJustOverItAndTheNextStepHasTheWholeBox) {
    Node* target = Node::Create("Target", engine::FindNode("Canvas"));
    target->SetSize({300, 120});
    target->SetPosition({200, 300});
    Overlay().ShowDesc("TUTORIAL_MENU_MISSIONS_CLAIM", false);
    Node* box = engine::FindNode("Desc");
    const Vec2 whole = box->Size();
    Overlay().SeatDescAbove(*target, 400);
    EXPECT_FLOAT_EQ(box->Size().x, 400);
    EXPECT_NEAR(box->WorldRect().min.x, target->WorldRect().min.x, 0.5f);
    EXPECT_NEAR(box->WorldRect().min.y, target->WorldRect().max.y + TutorialMenu::DescTailRoom, 0.5f);
    Overlay().ShowDesc("TUTORIAL_MENU_MISSIONS_DONE", false);
    EXPECT_EQ(box->Size(), whole);
}

// The guide's portrait hangs into the box's corner; the words, however many lines they take, stay beside it.
TEST_F(MenuTutorialTest, TheWordsKeepClearOfTheGuidesPortrait) {
    Overlay().ShowDesc("TUTORIAL_MENU_MISSIONS_OPEN", true);
    Frames(1);
    const base::Rect portrait = engine::FindNode("DescGuide/Guide")->WorldRect();
    EXPECT_FALSE(engine::FindNode("DescGuide/Text")->WorldRect().Overlaps(portrait));
}

}  // namespace
}  // namespace game
