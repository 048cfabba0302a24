#include "engine/input/key.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/scenes.h"
#include "minigames/stingfall/sf_shell.h"
#include "support/game_test.h"

namespace game::stingfall {
namespace {

using StingfallShell = support::GameTest;

// The front door from the logo on: the splash leads to the login, its Play to the menu with the nectar kept on the
// device, the settings set the volumes and hand the focus back, and the story plays its three pictures one after
// another, each faded out before the next, until the last starts the game.
TEST_F(StingfallShell, TheLogoLeadsThroughTheLoginAndTheMenuToTheStoryAndTheGame) {
    BeforeEachStart([] { engine::Preferences::SetInt("Nectar", 42); });
    StartIn("SFLogoScene");
    Until("Splash");
    Until("LoginPopup/Panel/Play", 10);
    EXPECT_EQ(engine::ActiveScene(), "SFLoginScene");
    Tap("LoginPopup/Panel/Play");
    Until("PanelMainMenu/Play");
    Expect("PanelMainMenu/Nectar", "42");
    EXPECT_TRUE(Shows("MainMenu/Background"));

    Tap("PanelMainMenu/Option");
    Until("PanelSetting/Panel/Music/Slider");
    auto* music = engine::FindNode("PanelSetting/Panel/Music/Slider")->Get<engine::Slider>();
    music->SetValue(0.25f);
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("Music Volume", 0), 0.25f);
    Tap("PanelSetting/Panel/CloseHolder/Close");
    Gone("PanelSetting");

    Tap("PanelMainMenu/Play");
    Until("PanelStory/Frame1");
    auto* story = engine::FindNode("PanelStory")->Get<PanelStory>();
    EXPECT_FALSE(Shows("PanelStory/Frame2"));
    Until("PanelStory/Frame2", 6);
    EXPECT_EQ(story->FrameIndex(), 1);
    EXPECT_FALSE(Shows("PanelStory/Frame1"));  // faded out and hidden before the next
    Until("PanelStory/Frame3", 6);
    Until([] { return engine::ActiveScene() == "SFScene"; }, 6);
}

// Skip leaves the story at once for the game.
TEST_F(StingfallShell, SkippingTheStoryStartsTheGame) {
    StartIn("SFStoryScene");
    Until("PanelStory/Frame1");
    Tap("PanelStory/Skip");
    Until([] { return engine::ActiveScene() == "SFScene"; }, 2);
}

// On a TV the remote does it all: each window's first button has the focus, Enter presses it, and the story's Skip
// has it too.
TEST_F(StingfallShell, OnATvTheRemoteWalksTheFrontDoor) {
    Play("device Tv");
    StartIn("SFLoginScene");
    Until("LoginPopup/Panel/Play");
    Frames(2);
    Press(engine::Key::Enter);
    Until("PanelMainMenu/Play");
    Frames(2);
    Press(engine::Key::Up);
    Press(engine::Key::Enter);
    Until("PanelSetting/Panel/Music/Slider");
    Frames(2);
    Press(engine::Key::Down);
    Press(engine::Key::Down);
    Press(engine::Key::Enter);
    Gone("PanelSetting");
    Frames(2);
    Press(engine::Key::Down);
    Press(engine::Key::Enter);
    Until("PanelStory/Frame1");
    Frames(2);
    Press(engine::Key::Enter);
    Until([] { return engine::ActiveScene() == "SFScene"; }, 2);
}

}  // namespace
}  // namespace game::stingfall
