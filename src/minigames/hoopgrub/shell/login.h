// Hoopgrub's own way in, as a standalone app would start: the logo, which fetches the shell's content on a first start,
// and the login, which asks a new player for a nickname before the shell's main scene.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/input/screen_keyboard.h"
#include "engine/rig/rig.h"
#include "engine/time/routine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_field.h"
#include "minigames/hoopgrub/shell/shell_window.h"
#include "minigames/hub/framework/tv_focus.h"

namespace game::hoopgrub {

inline constexpr std::string_view kShellScene = "MainMenuScene";
inline constexpr int kNicknameLimit = 15;  // characters

class LogoSceneManager final : public engine::Component {
public:
    Ref<engine::Rig> _splashScreenAnim;
    FIELDS(_splashScreenAnim);

    // The content labels fetched on a first start, in order.
    static constexpr std::array<std::string_view, 6> kLabels{"Panel", "UIFrame",   "UI",
                                                             "Audio", "Resources", "MainMenu"};

    void OnChangeScene();
    void PlaySound(std::string_view name);
    void PlayMusic(std::string_view name);

    const std::vector<std::string>& AskedLabels() const { return _asked; }

private:
    engine::Routine DownloadContent();
    std::vector<std::string> _asked;
};

class LoginManager final : public engine::Component {
public:
    Ref<engine::Rig> character;
    FIELDS(character);

    void Start() override;
};

class PopupLogin final : public ShellWindow {
public:
    Ref<engine::TextField> inputField;
    Ref<engine::Button> btnEdit;
    Ref<minigame::TvFirstSelection> tvFirstSelection;
    FIELDS_WITH_BASE(ShellWindow, inputField, btnEdit, tvFirstSelection);

    void Update() override;
    void OnChangeNickName(const std::string& text);

protected:
    void OnSetup(const std::any& properties) override;
    void OnHiding() override;

private:
    void OnSetupData();
    void OnSelect();
    void OpenKeyboard(const std::string& text);
    void OnKeyBoardClose();

    std::shared_ptr<engine::ScreenKeyboard> _keyboard;
};

}  // namespace game::hoopgrub
