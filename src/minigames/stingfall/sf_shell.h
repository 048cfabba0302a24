// Stingfall's own front door, which stands apart from the hub: the logo's splash, the login window, the menu with the
// nectar the player holds, and the story told in three moving pictures before the first run. The main game starts
// Stingfall's play straight from its hub and never opens these scenes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "minigames/hub/framework/panel_host.h"
#include "minigames/hub/framework/tv_focus.h"

namespace game::stingfall {

// Stingfall's sounds and tracks, by their number in its audio table; a rig's event named like one plays it.
NAMED_ENUM(AudioName, None, FlyWhistle, SpringJump, TingSpell, GameConnect, MainMenu, GamePlay, Falling,
           Mysterious_Accent, Pop, Run_Up, Squeaky, Whacky_Laughs, Comedy_Run, Sleep_Snore, Wood_Impact, Bee_Drone,
           Cartoon_Falling, Dizzy_Hit, Insect_Buzz, Knock_Accident, Dizzy, Oh_No, Orchestral_Accent, Swoosh_Accent_1,
           Swoosh_Accent_3, The_Action, ButtonClick, GetHit, ItemCollect, NotEnoughMoney, Popup, PurchaseSuccess,
           QueenAttack, ScreenChange, StepOnBug, UltimateCountDown, UltimateTrigger, GamePlayLoop, Lose,
           LoadUltimateShield, MainMenu_XMas, GameplayStartXMas, GameplayLoopXMas, EarnCoin, CountDown);

// The menu's track: the Christmas one while that event runs.
AudioName MenuTrack();

// The login scene: its window, and the menu's music faded in unless it plays already.
class LoginManager final : public engine::Component {
public:
    void Start() override;
};

// The menu scene: its screen and panel, the music, and the backdrop of the season.
class MainMenuManager final : public engine::Component {
public:
    Ref<engine::Image> imgBackground;
    std::string sprBgNormal, sprBgXMas;
    FIELDS(imgBackground, sprBgNormal, sprBgXMas);

    void Start() override;
};

// The logo scene: the splash's events start the music and play its sounds; once it is over the next scene follows.
class LogoSceneManager final : public engine::Component {
public:
    Ref<engine::Rig> _splashScreenAnim;
    std::string nextScene;
    FIELDS(_splashScreenAnim, nextScene);

    void PlayMusic();
    void PlaySound(std::string_view name);
    void Start() override;
};

class PanelMainMenu final : public minigame::MiniGamePanel {
public:
    Ref<engine::Button> OptionBtn;
    Ref<engine::Label> txtNectar;
    Ref<minigame::TvFirstSelection> tvFirstSelection;
    FIELDS(OptionBtn, txtNectar, tvFirstSelection);

    void OnEnable() override;
    void OnDisable() override;
    void OnSettingMenuClosed();
};

// A button of the front door: it leads to another of its scenes, or opens one of the scene's panels.
class ShellButton final : public engine::Component {
public:
    std::string scene, panel;
    bool click = true;  // plays the click; a button whose panel plays its own says no
    FIELDS(scene, panel, click);

    void OnCreate() override;
};

// The menu's settings: the music's and the sounds' volumes, kept for the main game too.
class PanelSetting final : public minigame::MiniGamePanel {
public:
    Ref<engine::Slider> musicVolSlider, sfxVolSlider;
    Ref<engine::Button> closeBtn;
    Ref<PanelMainMenu> menu;
    FIELDS(musicVolSlider, sfxVolSlider, closeBtn, menu);

    void OnCreate() override;
    void OnEnable() override;
};

// Three pictures play one after another, each fading out as the next begins; the last, or Close, starts the game.
class PanelStory final : public minigame::MiniGamePanel {
public:
    std::vector<Ref<engine::Rig>> storyFrames;
    Ref<engine::Button> closeBtn;
    Ref<minigame::TvFirstSelection> tvFirstSelection;
    std::string gameplayScene = "SFScene";
    FIELDS(storyFrames, closeBtn, tvFirstSelection, gameplayScene);

    int FrameIndex() const { return _frameIndex; }
    void Close();

    void OnCreate() override;
    void OnEnable() override;

private:
    void PlayFrame();
    void OnFrameEnded();
    void LoadGameplay();
    int _frameIndex = 0;
    bool _leaving = false;
};

}  // namespace game::stingfall
