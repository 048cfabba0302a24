#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace game {
namespace {

class BattleLessonWords : public support::GameTest {
protected:
    BattleLessonWords() { AddContent("tests/tutorials/content"); }  // the menu lessons switched on
};

// Level 1's last word comes with the banner of the first wave, and stands clear of it.
TEST_F(BattleLessonWords, LevelOnesLastWordLeavesTheFirstWavesBannerInView) {
    Play(R"(given level=1 away=0
until MainMenu
gone PopupLoading
until text:TUTORIAL_MENU_L1_PLAY 10
wait 1
tap lesson:tap
until text:TUTORIAL_V2_L1_SELECT_TOWER
wait 1
tap lesson:tap
until text:TUTORIAL_V2_L1_PLAY_BUTTON
wait 1
tap lesson:tap
until text:TUTORIAL_V2_L1_DEPLOY
wait 1.2
drag lesson:from lesson:to
until text:TUTORIAL_V2_L1_COLLECT
wait 3
tap lesson:tap
until text:TUTORIAL_V2_L1_DEFEND
until text:TUTORIAL_TAP_TO_GO_ON
wait 1
tap lesson:tap
until text:TUTORIAL_V2_L1_COMPLETE
until WaveStatus/Status
wait 0.5)");
    const Node* words = engine::FindNode("Content/Box");
    const Node* banner = engine::FindNode("WaveStatus/Status");
    ASSERT_TRUE(words && banner);
    EXPECT_FALSE(words->WorldRect().Overlaps(banner->WorldRect()));
}

}  // namespace
}  // namespace game
