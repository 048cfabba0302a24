/*
 * Fills the shell's windows when they are set up, wires their buttons when they show and unwires
 * them when they start to hide. The main menu moves on by itself to a run or to the hub, the share
 * card captures the screen while it is open, and the ad panel keeps its sound state between
 * openings. Text and bests come from the stored preferences, the profile or the record passed at
 * opening.
 */
#include "minigames/hoopgrub/shell/shell_screens.h"

#include <fmt/format.h>

#include "base/build_info.h"
#include "base/calendar.h"
#include "base/log.h"
#include "base/progress_log.h"
#include "core/text/texts.h"
#include "engine/preferences/preferences.h"
#include "engine/render/screen_capture.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/time/routine.h"
#include "minigames/hoopgrub/game_play_controller.h"
#include "minigames/hoopgrub/run_summary.h"
#include "minigames/hoopgrub/shell/profile_manager.h"
#include "minigames/hub/framework/result_report.h"
#include "platform/device.h"
#include "platform/version_code.h"

namespace game::hoopgrub {

REGISTER_COMPONENT_AS(MainMenuScreen, HGMainMenuScreen);
REGISTER_COMPONENT_AS(SettingMenu, HGSettingMenu);
REGISTER_COMPONENT_AS(BundleMenu, HGBundleMenu);
REGISTER_COMPONENT_AS(WatchAds, HGWatchAds);
REGISTER_COMPONENT_AS(ShareMenu, HGShareMenu);
REGISTER_COMPONENT_AS(PanelAds, HGPanelAds);

namespace prefs = engine::Preferences;

namespace {

constexpr float kPassThroughSeconds = 0.05f;
constexpr float kMusicVolumeAfterAd = 0.5f;

// Reads the store directly, so it also works in a scene without a profile manager.
std::string StoredNickname() {
    const std::string stored = prefs::GetString(PrefKey::NickName);
    return stored.empty() ? Tr("HG_DEFAULT_NICKNAME") : stored;
}

// Clears the button first, so showing a window repeatedly never stacks listeners and one click
// runs one action. This drops listeners added elsewhere too. A null button is skipped, which lets
// a layout leave one out.
void Subscribe(engine::Button* button, engine::Component* owner, Action action) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Subscribe(owner, std::move(action));
}

void Unsubscribe(std::initializer_list<engine::Button*> buttons) {
    for (engine::Button* button : buttons) {
        if (button) button->onClick.Clear();
    }
}

}  // namespace

// ---- Main menu ----

void MainMenuScreen::OnSetup(const std::any&) {
    txtVersion->SetPlainText(fmt::format("v.{}.{}", base::Version(), platform::VersionCode::GetVersionCode()));
    // The date is written only while none is stored, so later openings keep the first one. It is
    // in UTC.
    if (prefs::GetString(kInstallDateKey).empty()) {
        prefs::SetString(kInstallDateKey, base::FormatTime(base::UtcNow(), "MM/dd/yyyy HH:mm:ss"));
        prefs::Save();
    }
}

void MainMenuScreen::OnShow() {
    // An exception is logged here and goes no further, so OnEnable still fades the window in.
    // Whatever follows the throwing line is skipped, the automatic start included.
    try {
        txtNickname->SetKey("DP_HELLO", {StoredNickname()});
        Subscribe(btnSettings.Get(), this, [this] { OnClickedSettings(); });
        // An empty action still replaces the button's earlier listeners, so a click does nothing
        // from here.
        Subscribe(btnShop.Get(), this, [] {});
        Subscribe(btnInventory.Get(), this, [] {});
        Subscribe(btnPlay.Get(), this, [this] { OnClickedPlayBtn(); });
        Subscribe(btnNickname.Get(), this, [] {});
        ShowCurrency();
        // The check avoids restarting the menu track when it is already playing.
        if (!IsPlayingMusicNamed("MainMenu")) PlayMusicNamed("MainMenu", false, true);
        // Goes through the play button's own handler, so the automatic start and a click take the
        // same steps.
        After(kPassThroughSeconds, [this] {
            ShowCurrency();
            OnClickedPlayBtn();
        });
    } catch (const std::exception& error) {
        base::LogError("{}: {}", GetNode()->Name(), error.what());
    }
}

void MainMenuScreen::ShowCurrency() {
    // The bar is shown only when the frame knows such a panel; a scene without one is left alone.
    if (auto* frame = Frame(); frame && frame->Panel(ScreenID::PanelCurrency)) {
        frame->ShowPanel(ScreenID::PanelCurrency, PanelCurrencyProperties("", std::string(ScreenID::MainMenu), false));
    }
}

void MainMenuScreen::OnClickedPlayBtn() {
    LockBack();
    PlayClickSound();
    if (auto* frame = Frame()) {
        // Close ignores windows that are inactive or already closing, so it can be called on each
        // one found.
        for (ShellWindow* window : frame->GetNode()->GetAllInChildren<ShellWindow>()) window->Close();
        frame->HidePanel(ScreenID::PanelCurrency);
    }
    // A run controller in the scene means the run can start right here; without one the way leads
    // to the hub, with no value to hand over.
    if (engine::FindComponent<GamePlayController>()) {
        GamePlayController::StartGame();
    } else {
        MiniGameReport::ReturnToHub(std::nullopt);
    }
    PlayMusicNamed("GameplayDefault", true, true);
}

void MainMenuScreen::OnClickedSettings() {
    LockBack();
    PlayClickSound();
    if (auto* frame = Frame()) frame->HidePanel(ScreenID::PanelCurrency);
}

void MainMenuScreen::OnSettingsClosed() {
    if (tvFirstSelection) tvFirstSelection->SetSelectionTo(btnSettings.Get());
}

void MainMenuScreen::OnShown() {
    if (tvFirstSelection) tvFirstSelection->SetSelection();
    // Lifts the back lock that a click on play or settings put on, now that the menu is fully in.
    ReleaseBack();
}

void MainMenuScreen::OnHiding() {
    Unsubscribe({btnSettings.Get(), btnShop.Get(), btnInventory.Get(), btnPlay.Get(), btnNickname.Get()});
}

// ---- Watch ads ----

void WatchAds::OnSetup(const std::any&) {
    if (tvFirstSelection) tvFirstSelection->SetSelectionTo(btnAds.Get());
    minigame::CommonUtils::ProceedAndroidTvBackButton(backBtn.Get(), true);
}

void WatchAds::OnShow() {
    Subscribe(btnAds.Get(), this, [this] { OnClickedWatchAds(); });
}

void WatchAds::OnHiding() {
    Unsubscribe({btnAds.Get()});
}

void WatchAds::rewardNectar() {
    // Without a profile no nectar is added, but the music volume is still set afterwards.
    if (auto* profile = ProfileManager::Instance()) profile->UpdateNectar(rewardedNectar);
    After(0.2f, [] { SetMusicVolume(kMusicVolumeAfterAd); });
}

void WatchAds::DisableWatchAds() {
    minigame::CommonUtils::GreyOut(*btnAds->GetNode());
}

void WatchAds::OnClickedWatchAdsDone() {
    if (tvFirstSelection) tvFirstSelection->SetSelectionTo(btnAds.Get());
}

// ---- Share ----

void ShareMenu::OnSetup(const std::any& properties) {
    const auto* record = std::any_cast<ShareMenuProperties>(&properties);
    // A missing or different record gives zeros and no callback, so the labels are filled either
    // way.
    const ShareMenuProperties run = record ? *record : ShareMenuProperties{};
    const std::string name = ProfileManager::Instance() ? ProfileManager::Instance()->Nickname() : StoredNickname();
    txtGreeting->SetKey("HG_GOOD_JOB", {name});
    txtTotalScore->SetNumber(static_cast<std::int64_t>(run.totalScore));
    txtTime->SetPlainText(TimeText(run.surviveTime));
    txtGood->SetNumber(run.good);
    txtGreat->SetNumber(run.great);
    txtPerfect->SetNumber(run.perfect);
    txtUnstoppable->SetNumber(run.unstoppable);
    txtBestTime->SetPlainText(TimeText(prefs::GetFloat(PrefKey::BestTime)));
    txtBestScore->SetNumber(prefs::GetInt(PrefKey::BestScore));
    // Happens during setup, before OnShow starts the capture, so these nodes are already hidden
    // when the picture is taken.
    for (const Ref<Node>& hidden : hiddenWhileShown) {
        if (hidden) hidden->SetActive(false);
    }
    _callback = run.callback;
}

void ShareMenu::OnShow() {
    // The capture finishes later, so the flag of an earlier opening must not pass for this one's
    // picture.
    _written = false;
    Run(TakeScreenShot());
}

engine::Routine ShareMenu::TakeScreenShot() {
    base::Log("Start Take Screen Shot");
    const auto file = platform::Device().dataFolder / kPictureFile;
    // Covers both the capture and the saving. If either throws, the error is logged, _written
    // stays false and the card stays open.
    try {
        // The inner await finishes the capture before its result goes to the JPEG writer.
        co_await engine::SaveJpegAside(co_await engine::CaptureScreenInParts(), file);
        base::LogProgressAtErrorLevel("file path: {}", file.string());
        _written = true;
    } catch (const std::exception& error) {
        base::LogError("Hoopgrub: the share picture could not be written: {}", error.what());
    }
}

void ShareMenu::OnHiding() {
    for (const Ref<Node>& hidden : hiddenWhileShown) {
        if (hidden) hidden->SetActive(true);
    }
    // The member is emptied before the call, so the callback runs at most once per setup, and one
    // that opens the card again can store a new callback without losing it.
    if (Action callback = std::exchange(_callback, {})) callback();
}

// ---- House ad ----

void PanelAds::OnSetup(const std::any& properties) {
    if (const auto* record = std::any_cast<PanelAdsProperties>(&properties)) _properties = *record;
    skipConfirm->SetActive(false);
    // Reapplies the remembered state, so a panel muted earlier opens muted with the matching
    // button showing.
    SetMuted(_muted);
}

void PanelAds::OnShow() {
    _playing = true;
    Subscribe(btnStore.Get(), this, [this] { OnClickedStore(); });
    Subscribe(btnSkip.Get(), this, [] {});
    Subscribe(btnResume.Get(), this, [] {});
    // The "on" button shows the present state, so pressing it mutes; the "off" button brings the
    // sound back.
    Subscribe(btnSoundOn.Get(), this, [this] { SetMuted(true); });
    Subscribe(btnSoundOff.Get(), this, [this] { SetMuted(false); });
}

void PanelAds::OnHiding() {
    Unsubscribe({btnStore.Get(), btnSkip.Get(), btnResume.Get()});
}

void PanelAds::OnClickedStore() {
    // Each game would open its own store page; none is linked yet.
    const std::string& shown = txtGameName->ShownText();
    for (const char* game : {"Stingfall", "Hoopgrub", "Quillnap", "Cyclopuff", "Moltspire"}) {
        if (shown == game) return;
    }
}

void PanelAds::OnShowConfirm() {
    _playing = false;
    skipConfirm->SetActive(true);
    // The count picks the wording: 3 takes the "many" text, 2 or 1 the "few" text.
    txtConfirm->SetKey(count > 2 ? "HG_ADS_SKIP_CONFIRM_MANY" : "HG_ADS_SKIP_CONFIRM_FEW", {std::to_string(count)});
}

// Exactly one of the two sound buttons is active after this call.
void PanelAds::SetMuted(bool muted) {
    _muted = muted;
    btnSoundOn->GetNode()->SetActive(!muted);
    btnSoundOff->GetNode()->SetActive(muted);
}

}  // namespace game::hoopgrub
