/*
 * Leads the player from the logo into the shell, with the stored nickname deciding the way.
 * Without one, the logo downloads the content labels and loads the shell's scene itself; with one,
 * it only shows the transition panel and hands it that scene's name. The popup takes a nickname
 * from the text field or from the on-screen keyboard, both ending in the same preference, and then
 * checks that preference again to move on.
 */
#include "minigames/hoopgrub/shell/login.h"

#include "base/log.h"
#include "base/strings.h"
#include "boot/bundles/bundle_requests.h"
#include "core/text/texts.h"
#include "engine/input/input.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/text/unicode.h"
#include "minigames/hoopgrub/run_summary.h"
#include "minigames/hoopgrub/shell/config_manager.h"
#include "minigames/hoopgrub/shell/profile_manager.h"
#include "minigames/hoopgrub/shell/shell_records.h"
#include "minigames/hub/framework/panel_transition.h"

namespace game::hoopgrub {

REGISTER_COMPONENT_AS(LogoSceneManager, HGLogoSceneManager);
REGISTER_COMPONENT_AS(LoginManager, HGLoginManager);
REGISTER_COMPONENT_AS(PopupLogin, HGPopupLogin);

namespace prefs = engine::Preferences;

namespace {

constexpr float kBeforeShellSeconds = 2;

void ShowTransition() {
    if (auto* frame = Frame()) {
        frame->ShowPanel(ScreenID::PanelTransition, minigame::PanelTransition::Properties{
                                                        .animName = "Show", .sceneName = std::string(kShellScene)});
    }
}

}  // namespace

// ---- Logo ----

void LogoSceneManager::OnChangeScene() {
    if (prefs::GetString(PrefKey::NickName).empty()) {
        Run(DownloadContent());
    } else {
        ShowTransition();
    }
}

// Labels are handled strictly one after another, each waiting for the one before; one whose size
// comes back below 1 byte is not downloaded.
engine::Routine LogoSceneManager::DownloadContent() {
    for (const std::string_view label : kLabels) {
        // Noted before the size is known, so AskedLabels also holds labels that needed no
        // download.
        _asked.emplace_back(label);
        const platform::BundleOperation size = co_await OutcomeOf(Bundles().GetDownloadSize(std::string(label)));
        if (size.bytes >= 1) {
            // A failed download is not told: the next label is tried, and the shell opens anyway.
            co_await OutcomeOf(Bundles().Download(std::string(label)));
        }
    }
    co_await engine::RealSeconds(kBeforeShellSeconds);
    engine::LoadScene(kShellScene);
}

void LogoSceneManager::PlaySound(std::string_view name) {
    PlaySoundNamed(name);
}

void LogoSceneManager::PlayMusic(std::string_view name) {
    PlayMusicNamed(name, false, true);
}

// ---- Login ----

void LoginManager::Start() {
    if (auto* frame = Frame()) frame->ShowPanel(ScreenID::LoginMenu);
    PlayMusicNamed("MainMenu", true, true);
    if (character) {
        const bool tet = ConfigManager::Instance()->ConfigEvents().IsEventActive(EventType::TET);
        character->SetSkin(tet ? "Tet" : "Basic");
    }
}

void PopupLogin::OnSetup(const std::any&) {
    inputField->characterLimit = kNicknameLimit;
    // Cleared before subscribing, so a repeated setup leaves one handler on the event and not two.
    inputField->onEndEdit.Clear();
    inputField->onEndEdit.Subscribe(this, [this](const std::string& text) { OnChangeNickName(text); });
    inputField->onSelect.Clear();
    inputField->onSelect.Subscribe(this, [this] { OnSelect(); });
    OnSetupData();
    if (IsTv()) {
        OpenKeyboard("");
        btnEdit->onClick.Clear();
        btnEdit->onClick.Subscribe(this, [this] { OpenKeyboard(""); });
        if (tvFirstSelection) tvFirstSelection->SetSelectionTo(btnEdit.Get());
    }
}

// Runs at setup and again after either way of storing a name, so the transition is started from
// this one place. It reads the preference, which must therefore be written first.
void PopupLogin::OnSetupData() {
    const bool named = !prefs::GetString(PrefKey::NickName).empty();
    btnEdit->GetNode()->SetActive(!named);
    if (named) ShowTransition();
}

void PopupLogin::OnSelect() {
    OpenKeyboard(inputField->Text());
}

void PopupLogin::OpenKeyboard(const std::string& text) {
    _keyboard = engine::ScreenKeyboard::Open(
        {.text = text, .placeholder = Tr("HG_NICKNAME_PLACEHOLDER"), .characterLimit = kNicknameLimit});
}

void PopupLogin::Update() {
    if (!_keyboard) return;
    using Status = engine::ScreenKeyboard::Status;
    // A finished keyboard is dealt with before the mirroring and the give-up check, which serve
    // only one still open or abandoned.
    if (_keyboard->GetStatus() == Status::Done) return OnKeyBoardClose();
    inputField->SetTextWithoutNotify(engine::FirstCharacters(_keyboard->Text(), kNicknameLimit));
    const bool gaveUp = _keyboard->GetStatus() == Status::Canceled || _keyboard->GetStatus() == Status::LostFocus ||
                        engine::Input::KeyPressed(engine::Key::Escape);
    // Escape can arrive while the keyboard is still visible: the focus then returns to the edit
    // button, but the keyboard is kept and polled until its status changes.
    if (gaveUp) {
        if (IsTv() && tvFirstSelection) tvFirstSelection->SetSelectionTo(btnEdit.Get());
        if (_keyboard->GetStatus() != Status::Visible) _keyboard.reset();
    }
}

void PopupLogin::OnKeyBoardClose() {
    const std::string text = _keyboard ? _keyboard->Text() : std::string();
    if (base::IsBlank(text)) return;
    prefs::SetString(PrefKey::NickName, text);
    prefs::Save();
    _keyboard->Close();
    // Dropped before moving on, so Update has nothing left to poll.
    _keyboard.reset();
    OnSetupData();
}

void PopupLogin::OnChangeNickName(const std::string& text) {
    // A blank entry leaves the stored nickname as it was.
    if (base::IsBlank(text)) return;
    const std::string name = engine::FirstCharacters(text, kNicknameLimit);
    prefs::SetString(PrefKey::NickName, name);
    prefs::Save();
    // The profile manager may not exist yet; the name is already stored by then and does not
    // depend on it.
    if (auto* profile = ProfileManager::Instance()) profile->UpdateNickname(name);
    OnSetupData();
}

// Undoes what setup attached: the handlers capture this popup, and an open keyboard would
// otherwise outlast it on screen.
void PopupLogin::OnHiding() {
    inputField->onEndEdit.Clear();
    inputField->onSelect.Clear();
    if (_keyboard) _keyboard->Close();
    _keyboard.reset();
}

}  // namespace game::hoopgrub
