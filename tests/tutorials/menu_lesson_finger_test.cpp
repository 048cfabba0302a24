// The menu lessons point at what a player must press, and stay on it.
#include <gtest/gtest.h>

#include "core/tutorials/menu/tutorial_menu.h"
#include "engine/scene/scenes.h"
#include "play/target.h"
#include "support/game_test.h"

namespace game {
namespace {

class MenuLessonFingerTest : public support::GameTest {
protected:
    MenuLessonFingerTest() { AddContent("tests/tutorials/content"); }  // the menu lessons switched on

    static Vec2 CentreOf(std::string_view path) {
        const auto spots = play::FindSpots(path);
        return spots.empty() ? Vec2{-1, -1} : spots.front().position;
    }
};

// The new game's lesson points at its card's Play, leaves it in view, and a tap there ends the lesson and starts the
// game; its text keeps clear of the card.
TEST_F(MenuLessonFingerTest, TheNewGamesLessonShowsItsPlayAndATapThereStartsIt) {
    Play("given away=0 level=31");
    Until("text:TUTORIAL_MENU_MINIGAME_OPEN", 10);
    Wait(1);
    Tap("lesson:tap");
    Until("text:TUTORIAL_MENU_MINIGAME_CARD", 10);
    Wait(1.5f);
    const auto pointed = TutorialMenu::Instance()->PointedAt();
    ASSERT_TRUE(pointed);
    const Vec2 play = CentreOf("MINI_HOOPGRUB/TimePlayed/Play");
    EXPECT_NEAR(pointed->x, play.x, 1);
    EXPECT_NEAR(pointed->y, play.y, 1);
    EXPECT_FALSE(engine::FindNode("TutorialMenu/DescGuide")
                     ->WorldRect()
                     .Overlaps(engine::FindNode("MINI_HOOPGRUB/TimePlayed/Play")->WorldRect()));
    Tap("lesson:tap");
    EXPECT_FALSE(TutorialMenu::Instance() && TutorialMenu::Instance()->IsTutorialActive());
    Until("StartBonus/Panel/Skip", 10);  // Hoopgrub's run begins
}

}  // namespace
}  // namespace game
