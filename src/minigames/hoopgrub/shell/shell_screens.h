// The windows of Hoopgrub's own little app around the run: its main menu, settings, the share card of a run, the
// window that would pay nectar for an ad, the house ad of the studio's other games, and the bundle.
#pragma once

#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "minigames/hoopgrub/shell/shell_records.h"
#include "minigames/hoopgrub/shell/shell_window.h"
#include "minigames/hub/framework/tv_focus.h"

namespace game::hoopgrub {

inline constexpr std::string_view kInstallDateKey = "InstallDate";

// The menu is a way through: whenever it opens, a run starts 0.05 s later on the scene's own run controller. Where the
// scene has no run of its own (the shell's scene), the way leads to the mini-games' hub, which checks the play ticket
// before a run.
class MainMenuScreen final : public ShellWindow {
public:
    Ref<engine::Label> txtVersion, txtNickname;
    Ref<engine::Button> btnSettings, btnShop, btnInventory, btnPlay, btnNickname;
    Ref<minigame::TvFirstSelection> tvFirstSelection;
    FIELDS_WITH_BASE(ShellWindow, txtVersion, txtNickname, btnSettings, btnShop, btnInventory, btnPlay, btnNickname,
                     tvFirstSelection);

    void OnClickedPlayBtn();
    void OnSettingsClosed();  // the focus goes back to the settings button

protected:
    void OnSetup(const std::any& properties) override;
    void OnShow() override;
    void OnShown() override;
    void OnHiding() override;

private:
    void ShowCurrency();
    void OnClickedSettings();
};

// Windows whose only button closes them: they have nothing of their own to do yet.
class SettingMenu final : public ShellWindow {};
class BundleMenu final : public ShellWindow {};

// Rewards nectar for a watched ad; nothing offers the ad yet.
class WatchAds final : public ShellWindow {
public:
    static constexpr int rewardedNectar = 100;
    Ref<engine::Button> btnAds;
    Ref<minigame::TvFirstSelection> tvFirstSelection;
    FIELDS_WITH_BASE(ShellWindow, btnAds, tvFirstSelection);

    void rewardNectar();
    void DisableWatchAds();
    void OnClickedWatchAdsDone();

protected:
    void OnSetup(const std::any& properties) override;
    void OnShow() override;
    void OnHiding() override;
    bool AnswersBackKey() const override { return true; }

private:
    void OnClickedWatchAds() {}
};

// The card of a finished run: the player's name, score, time and grades, and their bests. Opening it writes a
// picture of the screen to "sharedimg.jpg" in the data folder; the thrower and ball step aside while it shows.
class ShareMenu final : public ShellWindow {
public:
    static constexpr std::string_view kPictureFile = "sharedimg.jpg";
    Ref<engine::Label> txtGreeting, txtTotalScore, txtTime, txtGood, txtGreat, txtPerfect, txtUnstoppable, txtBestTime,
        txtBestScore;
    std::vector<Ref<Node>> hiddenWhileShown;  // the run's thrower and ball
    FIELDS_WITH_BASE(ShellWindow, txtGreeting, txtTotalScore, txtTime, txtGood, txtGreat, txtPerfect, txtUnstoppable,
                     txtBestTime, txtBestScore, hiddenWhileShown);

    bool HasWrittenPicture() const { return _written; }

protected:
    void OnSetup(const std::any& properties) override;
    void OnShow() override;
    void OnHiding() override;

private:
    engine::Routine TakeScreenShot();
    void OnShareSocial(const std::string& /*path*/) {}

    Action _callback;
    bool _written = false;
};

// The studio's house ad: a game's icon, name and trailer, with a way to its store page, a skip and the sound.
class PanelAds final : public ShellWindow {
public:
    Ref<Node> phoneLayout, tabletLayout, skipConfirm;
    Ref<engine::Image> imgIcon;
    Ref<engine::Label> txtGameName, txtConfirm;
    Ref<engine::Button> btnStore, btnSkip, btnResume, btnSoundOn, btnSoundOff;
    int count = 5;  // seconds of the trailer left
    FIELDS_WITH_BASE(ShellWindow, phoneLayout, tabletLayout, skipConfirm, imgIcon, txtGameName, txtConfirm, btnStore,
                     btnSkip, btnResume, btnSoundOn, btnSoundOff, count);

    void OnShowConfirm();
    bool IsVideoMuted() const { return _muted; }

protected:
    void OnSetup(const std::any& properties) override;
    void OnShow() override;
    void OnHiding() override;

private:
    void OnClickedStore();
    void SetMuted(bool muted);

    PanelAdsProperties _properties;
    bool _muted = false;
    bool _playing = false;
};

}  // namespace game::hoopgrub
