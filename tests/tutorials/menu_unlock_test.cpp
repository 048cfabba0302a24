#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/core/end_game_manager.h"
#include "core/player/data_manager.h"
#include "core/tutorials/menu/tutorial_menu.h"
#include "support/battle_test.h"

namespace game {
namespace {

class MenuUnlockTest : public support::BattleTest {
protected:
    MenuUnlockTest() { AddContent("tests/tutorials/content"); }  // the menu lessons switched on

    void Win(int won) {
        level = won;
        if (!IsRunning()) {
            Play(fmt::format("given away=0 level={}", won));
            Until("MainMenu");
            Gone("PopupLoading");
        }
        StartBattle();
        BrekEndGameManager::Instance()->ShowWinStatus();
    }
};

class MiniGameUnlockTest : public MenuUnlockTest, public testing::WithParamInterface<int> {};

// The victory over level 30 announces Hoopgrub once, and that over level 51 Cyclopuff; the chain goes on in the main
// menu to the new game's card in the hub.
TEST_P(MiniGameUnlockTest, TheVictoryAnnouncesTheNewGameOnceAndLeadsToItsCard) {
    const int won = GetParam();
    Win(won);
    Until("PopupUnlockMinigame", 30);
    Until("TutorialMenu/Desc/Text");
    Wait(1.6f);  // the popup listens to Close from now on
    Tap("TutorialMenu/Blocker");
    Until("MainMenu", 30);
    Until("TutorialMenu/ButtonPassthrough", 10);
    Expect("TutorialMenu/DescGuide", "A new game is open! Tap Games.");
    Tap("TutorialMenu/ButtonPassthrough");
    Until("MiniGame");
    Until(
        [this] {
            return Shows("TutorialMenu/DescGuide") &&
                   TextOf("TutorialMenu/DescGuide") == "Here it is! Play it a few times a day for extra rewards.";
        },
        10);
    Wait(1);
    Tap("TutorialMenu/ButtonPassthrough");
    Gone("TutorialMenu/DescGuide");
    EXPECT_EQ(BrekDataManager::Instance()->GetGameCache().GetTutorialIndex(TutorialProgressType::MAIN_MENU), won + 1);

    // Won again, the level is a replay: nothing is announced.
    Win(won);
    Until("Victory/TapToContinue", 30);
    Wait(6);
    EXPECT_FALSE(Shows("PopupUnlockMinigame"));
}

INSTANTIATE_TEST_SUITE_P(Levels, MiniGameUnlockTest, testing::Values(30, 51));

// After level 15, on the main menu: Stingfall's unlock, its Go (two quick taps go on once), the hub and the card.
// Skipped at the card, the chain is over for good.
TEST_F(MenuUnlockTest, Level16AnnouncesStingfallOnTheMenuAndASkipEndsItForGood) {
    Play("given away=0 level=16");
    Until("MainMenu");
    Until("PopupUnlockMinigame", 10);
    Wait(1.6f);
    Tap("TutorialMenu/Blocker");
    Tap("TutorialMenu/Blocker");
    Gone("PopupUnlockMinigame");
    Until("TutorialMenu/ButtonPassthrough", 5);
    Expect("TutorialMenu/DescGuide", "A new game is open! Tap Games.");
    Tap("TutorialMenu/ButtonPassthrough");
    Until("MiniGame");
    Until("TutorialMenu/DescGuide/Text", 10);
    Expect("TutorialMenu/DescGuide", "Here it is! Play it a few times a day for extra rewards.");
    Tap("TutorialMenu/Skip");
    Gone("TutorialMenu/DescGuide");
    EXPECT_EQ(BrekDataManager::Instance()->GetGameCache().GetTutorialIndex(TutorialProgressType::MAIN_MENU), 16);
    Restart();
    Until("MainMenu");
    Wait(3);
    EXPECT_FALSE(Shows("PopupUnlockMinigame"));
    EXPECT_FALSE(Shows("TutorialMenu/Skip"));
}

}  // namespace
}  // namespace game
