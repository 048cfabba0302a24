#include "engine/preferences/preferences.h"
#include "engine/time/clock.h"
#include "minigames/stingfall/sf_gameplay.h"
#include "minigames/stingfall/sf_player.h"
#include "minigames/stingfall/sf_tutorial.h"
#include "support/game_test.h"

namespace game::stingfall {
namespace {

// A Stingfall run from the hub, past the start bonus and the how-to-play pages, in play.
class StingfallRunTest : public support::GameTest {
protected:
    GameplayController& Run() {
        Play(R"(given level=16 nectar=100 away=0
ads Fill
until MainMenu
gone PopupLoading
tap BtnMiniGame
until MiniGame/Cards/MINI_STINGFALL/TimePlayed/Play
wait 1
tap MiniGame/Cards/MINI_STINGFALL/TimePlayed/Play
until StartBonus/Panel/Skip
gone PopupLoading
tap StartBonus/Panel/Skip
until PanelTutorial/Panel/Next 5
tap PanelTutorial/Panel/CloseHolder/Close
gone Countdown 10)");
        auto* controller = GameplayController::Instance();
        EXPECT_TRUE(controller);
        EXPECT_EQ(controller->CurrentState(), SFState::Running);
        return *controller;
    }
    static void Hit(GameplayController& controller) { controller.player->TakeDamage(1); }
};

// Bumble hit after the run has ended changes nothing: the result comes once. Stingfall's best is its own key, and the
// other games' integer best under the shared key stays as it was.
TEST_F(StingfallRunTest, AHitOnTheFallenBumbleShowsNoSecondResultAndTheBestIsKeptApart) {
    BeforeEachStart([] { engine::Preferences::SetInt("BestScore", 7); });
    GameplayController& controller = Run();
    Wait(1.5f);
    Hit(controller);
    Frames(2);
    EXPECT_EQ(controller.CurrentState(), SFState::Ending);
    const float survived = controller.RunningElapsedTime();
    Wait(2.5f);
    EXPECT_EQ(controller.CurrentState(), SFState::End);
    controller.player->Stats().TakeDamage(1);  // out of health again
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        ASSERT_EQ(controller.CurrentState(), SFState::End);
    }
    Until("Result/Panel/Home");
    EXPECT_FLOAT_EQ(controller.RunningElapsedTime(), survived);
    EXPECT_EQ(engine::Preferences::GetInt("BestScore", 0), 7);
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("SFBestScore", 0), survived);
    EXPECT_EQ(engine::Preferences::GetInt("IndexTutorial", -1), -1);  // Stingfall writes its own mark
    EXPECT_EQ(engine::Preferences::GetInt("SFIndexTutorial", 0), 9);
}

// A pause asked for in the frame of the death keeps the end: play does not go on with a fallen Bumble.
TEST_F(StingfallRunTest, APauseInTheFrameOfTheDeathDoesNotUndoTheEnd) {
    GameplayController& controller = Run();
    Wait(1);
    Hit(controller);
    controller.OnPause();
    Frames(2);
    EXPECT_EQ(controller.CurrentState(), SFState::Ending);
    const float survived = controller.RunningElapsedTime();
    Wait(3);
    EXPECT_EQ(controller.CurrentState(), SFState::End);
    EXPECT_FLOAT_EQ(controller.RunningElapsedTime(), survived);
}

// A hint freezes play; a pause taken in the second after it was dismissed stays paused.
TEST_F(StingfallRunTest, TheHintsThawDoesNotUnpauseAPausedGame) {
    GameplayController& controller = Run();
    auto* tutorial = GameplayTutorial::Instance();
    ASSERT_TRUE(tutorial);
    bool confirmed = false;
    tutorial->CheckForTutorial(TutorialFlag::Magnet, controller.player->GetNode(), {0, 1}, [&] { confirmed = true; });
    Frames(2);
    EXPECT_TRUE(tutorial->IsActive());
    EXPECT_EQ(engine::TimeScale(), 0);
    Play("holdkey A 0.2");  // locked for 2 s
    EXPECT_TRUE(tutorial->IsActive());
    Wait(2);
    Play("holdkey A 0.2");
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_TRUE(confirmed);
    Frames(2);
    controller.Flow()->OnPause();
    Wait(1.5f);
    EXPECT_EQ(controller.CurrentState(), SFState::Pause);
    EXPECT_EQ(engine::TimeScale(), 0);
    // Never shown again: the action runs at once.
    controller.Flow()->OnResume();
    Wait(4);
    confirmed = false;
    tutorial->CheckForTutorial(TutorialFlag::Magnet, controller.player->GetNode(), {0, 1}, [&] { confirmed = true; });
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(tutorial->IsActive());
}

}  // namespace
}  // namespace game::stingfall
