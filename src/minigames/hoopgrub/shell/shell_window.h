// A window or panel of Hoopgrub's shell, shown by its id through the scene's panel host. It springs in when shown and
// fades out when closed, and tells the screen built on it when each of those has ended. Its back button is its way out:
// a click, and it closes. A window that answers the TV's back key takes it over once it has opened, doing what its back
// button does, and lets go of the key's lock when it has gone.
#pragma once

#include "engine/tween/tween.h"
#include "engine/widgets/button.h"
#include "minigames/hub/framework/panel_host.h"

namespace game::hoopgrub {

class ShellWindow : public minigame::MiniGamePanel {
public:
    float transitionSeconds = 0.2f;   // real time
    Ref<engine::Selectable> tvFocus;  // the control a TV remote starts on, for a window that says nothing of its own
    Ref<engine::Button> backBtn;      // none for a window that is only passed through
    FIELDS(transitionSeconds, tvFocus, backBtn);

    void OnProperties(const std::any& properties) final;
    void OnEnable() final;
    void OnDisable() final;
    void Close();  // animated; the window is hidden at the end
    bool IsClosing() const { return _closing; }

protected:
    virtual void OnSetup(const std::any& /*properties*/) {}  // its record; an empty one when it was shown without
    virtual void OnShow() {}                                 // it has been enabled
    virtual void OnShown() {}                                // the show transition has ended
    virtual void OnHiding() {}                               // it starts to close
    virtual void OnHidden() {}                               // the close transition has ended, or it was switched off
    virtual bool AnswersBackKey() const { return false; }
    virtual void OnBack();  // the click sound, and it closes

private:
    void BeginClosing();

    engine::Tween _transition;
    bool _closing = false;
    bool _setUp = false;  // since it was last hidden
};

// The scene's panel host, which every screen of the shell shows and hides the others through.
minigame::UIManager* Frame();

// The shell's sounds and music, by the names of the scene's audio table ("ButtonClick", "MainMenu" ...).
void PlayClickSound();
void PlaySoundNamed(std::string_view sound);
void PlayMusicNamed(std::string_view track, bool crossFade, bool loop);
bool IsMusicTrackName(std::string_view track);  // the scene has a track of that name
bool IsPlayingMusicNamed(std::string_view track);
void SetMusicVolume(float volume);

// The TV's back key: what it does in the window that has opened, and its lock.
void RegisterBack(Action onBack);
void PopBack();
void LockBack();
void ReleaseBack();
bool IsTv();
bool IsAndroidTv();

}  // namespace game::hoopgrub
