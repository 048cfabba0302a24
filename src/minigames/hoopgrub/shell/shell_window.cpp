/*
 * Takes a window from setup through its opening tween to its closing tween and deactivation,
 * calling the derived window's hooks on the way. Close() fades first and then deactivates the
 * node; deactivating it directly skips the fade, yet OnHiding still runs once per showing. The
 * free functions below reach the frame, the audio and the back key, and do nothing when the
 * manager they need is absent.
 */
#include "minigames/hoopgrub/shell/shell_window.h"

#include "core/util/platform_utils.h"
#include "engine/render/canvas.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/selectable.h"
#include "minigames/hub/framework/audio_manager.h"
#include "minigames/hub/framework/tv_back_navigation.h"

namespace game::hoopgrub {

namespace {

constexpr float kShownFrom = 0.92f;  // the scale a window springs in from

// Adds the canvas group on first need, so a window's node can come without one.
engine::CanvasGroup& FaderOf(Node& node) {
    auto* group = node.Get<engine::CanvasGroup>();
    return group ? *group : *node.Add<engine::CanvasGroup>();
}

minigame::TvBackNavigationManager* Back() {
    return minigame::TvBackNavigationManager::Instance();
}

// Gives 0 for an unknown name, and callers take 0 as "no such track".
int TrackNumber(const minigame::AudioManager& audio, std::string_view name) {
    for (const auto& track : audio.tracks) {
        if (track.name == name) return track.audioName;
    }
    return 0;
}

}  // namespace

void ShellWindow::OnProperties(const std::any& properties) {
    // Tells OnEnable that setup is done, so it does not run again with empty properties.
    _setUp = true;
    OnSetup(properties);
}

void ShellWindow::OnEnable() {
    if (!_setUp) OnProperties({});
    _closing = false;
    engine::CanvasGroup& fader = FaderOf(*GetNode());
    fader.alpha = 0;
    fader.interactable = true;
    GetNode()->SetScale(kShownFrom);
    if (backBtn) {
        backBtn->onClick.Clear();
        backBtn->onClick.Subscribe(this, [this] { OnBack(); });
    }
    OnShow();
    // The scale is 0.92 + 0.08 * t, so 0.96 at t = 0.5. OutBack carries t a little past 1 before
    // it settles, which gives the spring.
    _transition = engine::TweenFloat(this, 0, 1, transitionSeconds,
                                     [this](float t) {
                                         FaderOf(*GetNode()).alpha = t;
                                         GetNode()->SetScale(kShownFrom + (1 - kShownFrom) * t);
                                     })
                      .SetEase(engine::Ease::OutBack)
                      .OnRealTime()
                      .OnComplete(this, [this] {
                          if (tvFocus && IsTv()) tvFocus->Select();
                          OnShown();
                          // The back key is registered only once the window is fully open, and
                          // registering also lifts the back lock.
                          if (AnswersBackKey()) RegisterBack([this] { OnBack(); });
                      });
}

void ShellWindow::Close() {
    // A second call during the fade, or one on a hidden window, must not run the hiding hooks
    // again.
    if (_closing || !GetNode()->IsActiveSelf()) return;
    _closing = true;
    FaderOf(*GetNode()).interactable = false;
    BeginClosing();
    // Starts from the present alpha, so a window closed halfway through opening fades from there
    // without a jump.
    const float from = FaderOf(*GetNode()).alpha;
    _transition =
        engine::TweenFloat(this, from, 0, transitionSeconds, [this](float a) { FaderOf(*GetNode()).alpha = a; })
            .OnRealTime()
            .OnComplete(this, [this] { GetNode()->SetActive(false); });
}

void ShellWindow::OnDisable() {
    _transition.Kill();
    if (!_closing) BeginClosing();
    _closing = false;
    // The next opening needs fresh setup; if no properties come by then, OnEnable supplies empty
    // ones.
    _setUp = false;
    OnHidden();
    if (AnswersBackKey()) ReleaseBack();
}

// It starts to close: its listeners go.
void ShellWindow::BeginClosing() {
    OnHiding();
    if (backBtn) backBtn->onClick.Clear();
}

void ShellWindow::OnBack() {
    PlayClickSound();
    Close();
}

minigame::UIManager* Frame() {
    return minigame::UIManager::Instance();
}

void PlaySoundNamed(std::string_view name) {
    auto* audio = minigame::AudioManager::Instance();
    if (!audio) return;
    for (const auto& sound : audio->sounds) {
        // The first entry with this name is played; an unknown name stays silent.
        if (sound.name == name) return audio->PlaySound(sound.audioName);
    }
}

void PlayClickSound() {
    PlaySoundNamed("ButtonClick");
}

void PlayMusicNamed(std::string_view track, bool crossFade, bool loop) {
    auto* audio = minigame::AudioManager::Instance();
    if (!audio) return;
    const int number = TrackNumber(*audio, track);
    if (number == 0) return;
    crossFade ? audio->PlayMusicWithCrossFade(number, loop) : audio->PlayMusic(number, loop);
}

bool IsMusicTrackName(std::string_view track) {
    auto* audio = minigame::AudioManager::Instance();
    return audio && TrackNumber(*audio, track) != 0;
}

bool IsPlayingMusicNamed(std::string_view track) {
    auto* audio = minigame::AudioManager::Instance();
    // An unknown name counts as not playing, so 0 is never passed on as a track number.
    return audio && TrackNumber(*audio, track) != 0 && audio->IsPlayedMusicTrack(TrackNumber(*audio, track));
}

void SetMusicVolume(float volume) {
    if (auto* audio = minigame::AudioManager::Instance()) audio->SetMusicVolume(volume);
}

void RegisterBack(Action onBack) {
    if (auto* back = Back()) {
        back->AddState(std::move(onBack));
        back->ReleaseBackLock();
    }
}

void PopBack() {
    if (auto* back = Back()) back->PopState();
}

void LockBack() {
    if (auto* back = Back()) back->ActivateBackLock();
}

void ReleaseBack() {
    if (auto* back = Back()) back->ReleaseBackLock();
}

bool IsTv() {
    return PlatformUtils::IsTV();
}

bool IsAndroidTv() {
    return PlatformUtils::IsAndroidTV();
}

}  // namespace game::hoopgrub
