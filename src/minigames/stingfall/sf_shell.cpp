/*
 * Runs the screens a player passes before a run: login, logo, main menu, settings and story. The
 * scene managers open panels by name and bring in the menu track, while the logo and story take
 * their sounds from events in the rig animations. Buttons set up with a panel or scene name do the
 * rest of the moving around. The option button takes the back lock and closing the settings
 * releases it, so the two must stay paired. The story ends in one guarded scene load, whichever
 * way it is left.
 */
#include "minigames/stingfall/sf_shell.h"

#include <algorithm>

#include "core/config/config_events.h"
#include "core/config/config_manager.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "engine/time/timer.h"
#include "engine/tween/tweens.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/hub/framework/tv_back_navigation.h"

namespace game::stingfall {

REGISTER_COMPONENT_AS(LoginManager, SFLoginManager);
REGISTER_COMPONENT_AS(MainMenuManager, SFMainMenuManager);
REGISTER_COMPONENT_AS(LogoSceneManager, SFLogoSceneManager);
REGISTER_COMPONENT_AS(PanelMainMenu, SFPanelMainMenu);
REGISTER_COMPONENT_AS(ShellButton, SFShellButton);
REGISTER_COMPONENT_AS(PanelSetting, SFPanelSetting);
REGISTER_COMPONENT_AS(PanelStory, SFPanelStory);

namespace {

constexpr char kStoryClip[] = "Animation";
constexpr float kFrameFadeSeconds = 1;

minigame::AudioManager* Audio() {
    return minigame::AudioManager::Instance();
}

void Play(AudioName sound) {
    if (auto* audio = Audio()) audio->PlaySound(static_cast<int>(sound));
}

bool IsChristmas() {
    return ConfigManager::Instance()->ConfigEvents().IsEventActive(EventType::CHRISTMAS);
}

// The menu's track fades in, unless it is what plays already.
void PlayMenuMusic() {
    auto* audio = Audio();
    const int track = static_cast<int>(MenuTrack());
    // Login and main menu both come through here, so a track begun at login carries on into the
    // menu instead of starting over.
    if (audio && !audio->IsPlayedMusicTrack(track)) audio->PlayMusicWithCrossFade(track, true);
}

// On a TV the panel's first button takes the focus once it is up.
void ShowPanel(std::string_view id) {
    auto* host = minigame::UIManager::Instance();
    Node* panel = host ? host->ShowPanel(id) : nullptr;
    if (!panel) return;
    // The call runs later, when the panel may be gone, so it holds a Ref and tests it again.
    const Ref<Node> shown = panel;
    engine::DelayedCall(shown, 0, [shown] {
        if (auto* first = shown ? shown->Get<minigame::TvFirstSelection>() : nullptr) first->SetSelection();
    });
}

}  // namespace

AudioName MenuTrack() {
    return IsChristmas() ? AudioName::MainMenu_XMas : AudioName::MainMenu;
}

void LoginManager::Start() {
    ShowPanel("LoginPopup");
    PlayMenuMusic();
}

void MainMenuManager::Start() {
    ShowPanel("MainMenu");
    ShowPanel("PanelMainMenu");
    PlayMenuMusic();
    if (imgBackground) imgBackground->picture = engine::Picture(IsChristmas() ? sprBgXMas : sprBgNormal);
}

// ---- The logo ----

void LogoSceneManager::PlayMusic() {
    if (auto* audio = Audio()) audio->PlayMusic(static_cast<int>(MenuTrack()), true);
}

void LogoSceneManager::PlaySound(std::string_view name) {
    // An event whose name is no AudioName parses to nothing and is passed over in silence.
    if (const auto sound = base::ParseEnum<AudioName>(name)) Play(*sound);
}

void LogoSceneManager::Start() {
    if (!_splashScreenAnim) return;
    _splashScreenAnim->onEvent.Subscribe(this, [this](const engine::TrackEntry&, const engine::RigEvent& event) {
        // This one name is a command, so it is caught before the rest are read as sound names.
        if (event.name == "PlayMusic") return PlayMusic();
        PlaySound(event.name);
    });
    _splashScreenAnim->onComplete.Subscribe(this, [this](const engine::TrackEntry&) {
        if (!nextScene.empty()) engine::LoadScene(nextScene);
    });
}

// ---- The menu ----

// The nectar of the front door is its own, kept on the device.
void PanelMainMenu::OnEnable() {
    txtNectar->SetNumber(engine::Preferences::GetInt("Nectar", 0));
    // Subscribed on enable and dropped in OnDisable, so that showing the menu again does not stack
    // a second handler on the button.
    OptionBtn->onClick.Subscribe(this, [] {
        if (auto* back = minigame::TvBackNavigationManager::Instance()) back->ActivateBackLock();
        Play(AudioName::ButtonClick);
    });
}

void PanelMainMenu::OnDisable() {
    OptionBtn->onClick.Unsubscribe(this);
}

void PanelMainMenu::OnSettingMenuClosed() {
    if (tvFirstSelection) tvFirstSelection->SetSelectionTo(OptionBtn.Get());
}

void ShellButton::OnCreate() {
    auto* button = Get<engine::Button>();
    if (!button) return;
    button->onClick.Subscribe(this, [this] {
        // The three settings are independent: a button may click, open a panel and load a scene in
        // one press, in that order.
        if (click) Play(AudioName::ButtonClick);
        if (!panel.empty()) ShowPanel(panel);
        if (!scene.empty()) engine::LoadScene(scene);
    });
}

void PanelSetting::OnCreate() {
    musicVolSlider->onValueChanged.Subscribe(this, [](float value) {
        if (auto* audio = Audio()) audio->MusicSlider(value);
    });
    sfxVolSlider->onValueChanged.Subscribe(this, [](float value) {
        if (auto* audio = Audio()) audio->SfxSlider(value);
    });
    closeBtn->onClick.Subscribe(this, [this] {
        Play(AudioName::ButtonClick);
        Hide();
        if (auto* back = minigame::TvBackNavigationManager::Instance()) back->ReleaseBackLock();
        if (menu) menu->OnSettingMenuClosed();
    });
}

// A volume never set shows as full.
void PanelSetting::OnEnable() {
    const auto* audio = Audio();
    // A stored -1 shows as 1, 0.4 stays 0.4 and 1.5 is cut to 1; a volume of 0 stays 0, since only
    // negatives count as unset.
    const auto shown = [](float volume) { return volume < 0 ? 1.0f : std::min(volume, 1.0f); };
    // Set without notifying, or the handlers from OnCreate would send the displayed value back to
    // the audio manager as if the player had moved the slider.
    musicVolSlider->SetValueWithoutNotify(audio ? shown(audio->MusicVolume) : 1);
    sfxVolSlider->SetValueWithoutNotify(audio ? shown(audio->SfxVolume) : 1);
}

// ---- The story ----

void PanelStory::OnCreate() {
    if (closeBtn) closeBtn->onClick.Subscribe(this, &PanelStory::Close);
    for (const Ref<engine::Rig>& frame : storyFrames) {
        if (!frame) continue;
        frame->onEvent.Subscribe(this, [](const engine::TrackEntry&, const engine::RigEvent& event) {
            if (const auto sound = base::ParseEnum<AudioName>(event.name)) Play(*sound);
        });
        frame->GetNode()->SetActive(false);
    }
}

void PanelStory::OnEnable() {
    _frameIndex = 0;
    _leaving = false;
    After(0, [this] {
        PlayFrame();
        if (tvFirstSelection) tvFirstSelection->SetSelection();
    });
}

void PanelStory::PlayFrame() {
    // An empty list or an unfilled slot ends the story here and goes straight to the game.
    if (_frameIndex >= static_cast<int>(storyFrames.size()) || !storyFrames[_frameIndex]) return LoadGameplay();
    engine::Rig& frame = *storyFrames[_frameIndex];
    // A fade leaves the picture at alpha 0, so it is made opaque again before it is shown.
    frame.SetAlpha(1);
    frame.GetNode()->SetActive(true);
    frame.Play(kStoryClip, false, 0).onComplete.Subscribe(this, [this](const engine::TrackEntry&) {
        After(0, [this] { OnFrameEnded(); });
    });
}

// The last picture leads into the game; the others fade out, and then the next one plays.
void PanelStory::OnFrameEnded() {
    // Close may have come between the end of the clip and this deferred call.
    if (_leaving) return;
    // Index 2 is the last picture played even if more are listed: with five frames the third ends
    // the story, with two the second does, as 1 + 1 reaches the size.
    if (_frameIndex >= 2 || _frameIndex + 1 >= static_cast<int>(storyFrames.size())) return LoadGameplay();
    const Ref<engine::Rig> frame = storyFrames[_frameIndex];
    const Ref<PanelStory> owner = this;
    engine::TweenFade(frame, 0, kFrameFadeSeconds).SetEase(engine::Ease::Linear).OnComplete(this, [owner, frame] {
        // The fade lasts a second, in which the player can close the story; without this test the
        // next picture would start while the game is loading.
        if (!owner || owner->_leaving) return;
        if (frame) frame->GetNode()->SetActive(false);
        ++owner->_frameIndex;
        owner->PlayFrame();
    });
}

void PanelStory::Close() {
    if (_frameIndex < static_cast<int>(storyFrames.size()) && storyFrames[_frameIndex]) {
        storyFrames[_frameIndex]->timeScale = 0;
    }
    if (auto* audio = Audio()) audio->StopSound();
    LoadGameplay();
}

void PanelStory::LoadGameplay() {
    // Close and the end of the last picture can both arrive here; the first sets the flag and
    // later calls return, so the scene is loaded once per showing. OnEnable clears it.
    if (std::exchange(_leaving, true)) return;
    engine::LoadScene(gameplayScene);
}

}  // namespace game::stingfall
