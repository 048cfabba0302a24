#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/menu_destination.h"
#include "core/player/data_manager.h"
#include "core/tutorials/logic/tutorial_track_ledger.h"
#include "core/tutorials/menu/tutorial_menu.h"
#include "core/tutorials/tutorial_track.h"
#include "engine/render/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/scene/signals.h"
#include "engine/widgets/scroll_view.h"
#include "menus/main_menu/menu_tutorial_handoff.h"
#include "offline/alchemy/alchemy_service.h"
#include "offline/logic/mission_catalog.h"
#include "offline/missions/mission_service.h"
#include "support/counted_action.h"
#include "support/game_test.h"

namespace game {
namespace {

class MenuChainsTest : public support::GameTest {
protected:
    MenuChainsTest() { AddContent("tests/tutorials/content"); }  // the menu lessons switched on

    static bool IsDone() { return BrekDataManager::Instance()->GetGameCache().IsMissionMenuTutorialDone(); }

    void ShowsGuide(std::string_view text) {
        Until([&] { return Shows("TutorialMenu/DescGuide") && TextOf("TutorialMenu/DescGuide") == text; }, 10);
    }

    void StartOnTheMenu(int level, std::string_view more = {}) {
        Play(fmt::format("given away=0 level={} {}", level, more));
        Until("MainMenu");
        Gone("PopupLoading");
    }
};

// After the first win, from the main menu: the map, the next level on it and its Play, each step with its Skip. Skipped
// at the last, the chain is over and the level recorded.
TEST_F(MenuChainsTest, TheSecondLevelIsLedToFromTheMainMenuStepByStep) {
    StartOnTheMenu(2);
    ShowsGuide("Well done! Tap Play to open the map.");
    EXPECT_TRUE(Shows("TutorialMenu/Skip"));
    Wait(1);
    Tap("TutorialMenu/ButtonPassthrough");
    ShowsGuide("The next level is waiting. Tap it to see what comes.");
    EXPECT_TRUE(Shows("SelectLevel"));
    EXPECT_TRUE(Shows("TutorialMenu/Skip"));
    Wait(1);
    Tap("TutorialMenu/ButtonPassthrough");
    Until("PopupLevelDetail/Play");
    ShowsGuide("These are the level's missions: each one pays its reward. Tap Play when you are ready!");
    Until("TutorialMenu/Skip", 2);
    Tap("TutorialMenu/Skip");
    Gone("TutorialMenu/DescGuide");
    EXPECT_FALSE(TutorialMenu::Instance()->IsTutorialActive());
    EXPECT_EQ(BrekDataManager::Instance()->GetGameCache().GetTutorialIndex(TutorialProgressType::MAIN_MENU), 2);
    EXPECT_TRUE(Shows("PopupLevelDetail/Play"));  // the player's own again
}

// A damaged lesson is left out and its progress left as it stands, and the others are still given: with the second
// level's lesson cut short, the main menu after the first win is the player's own, and the daily missions' lesson
// still comes once a mission can be claimed.
TEST_F(MenuChainsTest, ADamagedLessonIsLeftOutAndTheOthersStillRun) {
    AddContent("tests/tutorials/damaged");
    StartOnTheMenu(2);
    Wait(3);
    EXPECT_FALSE(TutorialMenu::Instance()->IsTutorialActive());
    EXPECT_FALSE(Shows("TutorialMenu/DescGuide"));
    EXPECT_LT(BrekDataManager::Instance()->GetGameCache().GetTutorialIndex(TutorialProgressType::MAIN_MENU), 2);
    support::CountAction(MissionCatalog::ActionCode::LEVEL_COMPLETION);
    MenuTutorialHandoff::RequestAfterMenuTutorialEnded();
    ShowsGuide("You have finished a daily mission! Tap Missions to see it.");
    EXPECT_TRUE(TutorialMenu::Instance()->IsTutorialActive());
}

// Before level 15 the first daily mission that can be claimed brings the lesson: the menu's Missions, the quick claim,
// which pays, and a last word there. Once it is over it never comes back.
TEST_F(MenuChainsTest, TheFirstClaimableDailyMissionLeadsToItsQuickClaimOnce) {
    StartOnTheMenu(3);
    Wait(2);
    EXPECT_FALSE(TutorialMenu::Instance()->IsTutorialActive());  // nothing to claim yet

    support::CountAction(MissionCatalog::ActionCode::LEVEL_COMPLETION);
    MenuTutorialHandoff::RequestAfterMenuTutorialEnded();
    ShowsGuide("You have finished a daily mission! Tap Missions to see it.");
    Wait(1);
    Tap("TutorialMenu/ButtonPassthrough");
    Until("Mission");
    Until(
        [this] {
            return Shows("TutorialMenu/Desc") &&
                   TextOf("TutorialMenu/Desc") == "Tap here to collect every daily reward at once.";
        },
        10);
    Wait(1);
    // The lesson's Skip stands clear of the first mission's own Claim, and its box clear of the tabs, the first rows
    // and their buttons.
    const base::Rect skip = engine::FindNode("TutorialMenu/Skip")->WorldRect();
    EXPECT_FALSE(skip.Overlaps(engine::FindNode("Mission1/Action/Claim")->WorldRect()));
    const base::Rect words = engine::FindNode("TutorialMenu/Desc")->WorldRect();
    for (const char* clear : {"AchievementTab", "DailyTab", "Mission1"}) {
        EXPECT_FALSE(words.Overlaps(engine::FindNode(clear)->WorldRect())) << clear;
    }
    const int nectar = BrekDataManager::Instance()->GetUserData()->Nectar();
    Tap("TutorialMenu/ButtonPassthrough");
    ShowsGuide("New missions come every day. Come back for more rewards!");
    EXPECT_EQ(BrekDataManager::Instance()->GetUserData()->Nectar(), nectar + 100);
    EXPECT_TRUE(MissionService::HasAnyClaimedMission());
    // The rewards' OK under the last word is the player's own, and the word stays for a tap elsewhere.
    Until("Mission/Summary/Ok");
    Wait(1);
    TapAt(engine::FindNode("Mission/Summary/Ok")->WorldRect().Center());
    Gone("Mission/Summary");
    EXPECT_TRUE(Shows("TutorialMenu/DescGuide"));
    EXPECT_FALSE(engine::FindNode("TutorialMenu/DescGuide")
                     ->WorldRect()
                     .Overlaps(engine::FindNode("TutorialMenu/Skip")->WorldRect()));
    Tap("TutorialMenu/Blocker");
    Gone("TutorialMenu/DescGuide");
    EXPECT_FALSE(TutorialMenu::Instance()->IsTutorialActive());
    EXPECT_FALSE(Shows("TutorialMenu/Skip"));  // nothing is left to skip
    EXPECT_TRUE(IsDone());

    support::CountAction(MissionCatalog::ActionCode::UPGRADE_TOWER);
    EXPECT_FALSE(TutorialMenu::Instance()->CheckAvailableTutorial(3, false, false));
}

// The quick claim's words at 4:3, where the list shows five rows and the column above the claim has the room: they
// stand there, in the longest languages too, and leave every mission row in view, the tabs and the claim itself.
class QuickClaimWordsTest : public MenuChainsTest,
                            public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(QuickClaimWordsTest, LeaveEveryMissionInView) {
    const auto [language, size] = GetParam();
    Play(fmt::format("language {}\nsize {}\ngiven away=0 level=3", language, size));
    Until("MainMenu");
    Gone("PopupLoading");
    support::CountAction(MissionCatalog::ActionCode::LEVEL_COMPLETION);
    MenuTutorialHandoff::RequestAfterMenuTutorialEnded();
    Until("text:TUTORIAL_MENU_MISSIONS_OPEN", 10);
    Wait(1);
    Tap("lesson:tap");
    Until("text:TUTORIAL_MENU_MISSIONS_CLAIM", 10);
    Wait(1);
    const base::Rect words = engine::FindNode("TutorialMenu/Desc")->WorldRect();
    int rows = 0;
    for (int id = 1; id <= 32; ++id) {  // the daily missions, by their ids
        const Node* row = engine::FindNode(fmt::format("Mission{}", id));
        if (!row || !row->IsActive()) continue;
        ++rows;
        EXPECT_FALSE(words.Overlaps(row->WorldRect())) << row->Name();
    }
    EXPECT_GE(rows, 4);
    for (const char* clear : {"AchievementTab", "DailyTab", "ClaimAllDaily"}) {
        EXPECT_FALSE(words.Overlaps(engine::FindNode(clear)->WorldRect())) << clear;
    }
    const base::Rect claim = engine::FindNode("ClaimAllDaily")->WorldRect();
    EXPECT_GT(words.min.y, claim.max.y);  // above it, its tail pointing down at it
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, QuickClaimWordsTest,
                         testing::Values(std::pair{"Russian", "1024x768"}, std::pair{"Filipino", "1024x768"},
                                         std::pair{"Vietnamese", "1024x768"}));

// A defeat's "Upgrade a tower" comes back to the main menu only to open the collection over it. A mission that can be
// claimed brings its lesson once the player is back on the menu, not in that moment nor over the collection, where the
// finger would point at the covered Missions and nothing could be tapped but Skip.
TEST_F(MenuChainsTest, TheMissionsLessonWaitsUntilTheCollectionHasClosed) {
    StartOnTheMenu(3);
    support::CountAction(MissionCatalog::ActionCode::LEVEL_COMPLETION);
    BrekUtils::SetGalleryDue(true);
    MenuTutorialHandoff::RequestAfterMenuTutorialEnded();
    Wait(2);
    EXPECT_FALSE(TutorialMenu::Instance()->IsTutorialActive());

    engine::SendSignal("MainMenu", "PortalGallery");
    BrekUtils::SetGalleryDue(false);
    Until("Gallery");
    MenuTutorialHandoff::RequestAfterMenuTutorialEnded();
    Wait(2);
    EXPECT_FALSE(TutorialMenu::Instance()->IsTutorialActive());
    EXPECT_FALSE(Shows("TutorialMenu/DescGuide"));

    Tap("Gallery/GalleryPhone/Back");
    Gone("Gallery");
    ShowsGuide("You have finished a daily mission! Tap Missions to see it.");
}

// Skipped at its first step, the lesson is done for good, even with a mission still to claim.
TEST_F(MenuChainsTest, ASkippedLessonNeverComesBack) {
    StartOnTheMenu(3);
    support::CountAction(MissionCatalog::ActionCode::LEVEL_COMPLETION);
    MenuTutorialHandoff::RequestAfterMenuTutorialEnded();
    ShowsGuide("You have finished a daily mission! Tap Missions to see it.");
    Tap("TutorialMenu/Skip");
    Gone("TutorialMenu/DescGuide");
    EXPECT_TRUE(IsDone());
    EXPECT_FALSE(TutorialMenu::Instance()->CheckAvailableTutorial(3, false, true));
}

// Skipped, the alchemist's unlock is recorded on the account's track, the main menu's progress stays as it was, and it
// never comes again.
TEST_F(MenuChainsTest, ASkippedTrackedChainIsRecordedOnTheTrackAndNotInTheProgress) {
    StartOnTheMenu(19);
    Until("PopupUnlockMinigame", 10);
    const int index = BrekDataManager::Instance()->GetGameCache().GetTutorialIndex(TutorialProgressType::MAIN_MENU);
    Tap("TutorialMenu/Skip");
    Gone("TutorialMenu/Skip");
    EXPECT_TRUE(TutorialTrack::Has(TutorialTrackKeys::MenuL19AlchemistIntro));
    EXPECT_EQ(BrekDataManager::Instance()->GetGameCache().GetTutorialIndex(TutorialProgressType::MAIN_MENU), index);
    Restart();
    Until("MainMenu");
    Wait(3);
    EXPECT_FALSE(Shows("PopupUnlockMinigame"));
}

// Skipped once it points at the pot, the brew's lesson takes away what it put on the pot's button, lets the pots scroll
// again, and no other lesson follows while nothing brews.
TEST_F(MenuChainsTest, ASkippedPotLessonLeavesThePotsAsTheyWere) {
    StartOnTheMenu(19, "amber=10");
    Until("PopupUnlockMinigame", 10);
    Tap("TutorialMenu/Skip");
    Gone("PopupUnlockMinigame");  // the skip closes it too
    Tap("BtnAlchemist");
    Until([this] { return Shows("\"Pay a little amber to start a brew in this pot.\""); }, 10);
    const Ref<Node> brew(engine::FindNode("Pot0/Action/Brew"));
    const Ref<Node> pots(engine::FindNode("Pots"));
    ASSERT_TRUE(brew && pots);
    EXPECT_TRUE(brew->Get<engine::Canvas>());  // lifted above the blocker
    Gone("PopupLoading");
    Tap("TutorialMenu/Skip");
    Wait(2);
    ASSERT_TRUE(brew);
    EXPECT_FALSE(brew->Get<engine::Canvas>());
    EXPECT_TRUE(pots->Get<engine::ScrollView>()->IsEnabled());
    EXPECT_FALSE(Shows("TutorialMenu/DescGuide"));
    EXPECT_TRUE(TutorialTrack::Has(TutorialTrackKeys::MenuL19AlchemistGuideAlchemize));
}

// The game killed after a brew was saved and before its lesson was marked done: when the alchemist next opens, the
// brew under way marks the lesson, which is not taught again, and the next one follows as it would have.
TEST_F(MenuChainsTest, ABrewSavedWithoutItsLessonMarkIsNotTaughtAgain) {
    StartOnTheMenu(19, "amber=10 flower=100");
    Until("PopupUnlockMinigame", 10);
    Tap("TutorialMenu/Skip");
    Gone("PopupUnlockMinigame");
    // What the brew's own transaction saves, without the screen that marks the lesson after it.
    ASSERT_EQ(AlchemyService::TryStartAlchemizing(1), AlchemyService::AlchemyResultCode::SUCCESS);
    ASSERT_FALSE(TutorialTrack::Has(TutorialTrackKeys::MenuL19AlchemistGuideAlchemize));
    Restart();
    Until("MainMenu");
    Gone("PopupLoading");
    Tap("BtnAlchemist");
    ShowsGuide("Can't wait? Tap here to finish the brew now with flower.");
    EXPECT_TRUE(TutorialTrack::Has(TutorialTrackKeys::MenuL19AlchemistGuideAlchemize));
}

}  // namespace
}  // namespace game
