// The pause popup. It holds the battle still, and offers the settings, the help, a restart and the way out.
#include "backend/client/api_config.h"
#include "battle/core/game_play_manager.h"
#include "battle/hud/battle_speed.h"
#include "core/audio/haptic_feedback_controller.h"
#include "core/constants.h"
#include "core/menu_destination.h"
#include "core/player/data_manager.h"
#include "core/player/user_data.h"
#include "core/saved_values.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/popup.h"
#include "engine/widgets/toggle.h"
#include "platform/version_code.h"
#include "telemetry/analytics_manager.h"
#include "ui/graphics/graphics_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/system_popup.h"
#include "ui/scenes/scene_manager.h"

namespace game {
namespace {

constexpr float kSwitchPunch = 0.12f;
constexpr float kSwitchPunchSeconds = 0.25f;

// The server is named unless it is production, so version 120 reads "v120 " there. ": Test" is
// added only if the flags are loaded, the test account mode is on and the account itself is marked
// as one.
std::string VersionLine() {
    const auto server = APIConfig::Instance()->Server;
    std::string line = fmt::format("v{} {}", platform::VersionCode::GetVersionCode(),
                                   server == APIConfig::ServerType::PRODUCTION ? "" : base::EnumName(server));
    const BrekDataManager& player = *BrekDataManager::Instance();
    const auto flags = player.GetFeatureFlags();
    if (flags && flags->enableTestAccountMode && player.GetUserData()->GetUserInfo().testAccount) line += ": Test";
    return line;
}

void Track(Analytic event) {
    BrekAnalyticsManager::Instance()->AnalyticWithCustomKey(event);
}

void PlayFeedback(const engine::Toggle& toggle) {
    // A punch still running is brought to its end first, so quick taps do not start from a
    // half-scaled switch. The new one runs on real time, because the time scale is 0 while the
    // popup is open.
    engine::CompleteTweens(toggle.GetNode());
    engine::PunchScale(toggle.GetNode(), Vec2(kSwitchPunch), kSwitchPunchSeconds).OnRealTime();
}

// Time stands still from OnCreate until one of the ways out sets it going: Resume through
// ResumeGameSpeed, Restart and ExitToMap through Leave. Help only opens another popup and leaves
// the battle stopped.
class BrekPopupPauseGame : public SystemPopup {
public:
    FIELDS(btnHelp, btnResume, btnRestart, btnExitToMap, _btnVibrate, _btnGraphcis, _txtVersion);

    void OnCreate() override {
        engine::SetTimeScale(0);
        btnHelp->onClick.Subscribe(this, &BrekPopupPauseGame::Help);
        OnClick(btnResume, [this] { Resume(); });
        OnClick(btnRestart, [this] { Restart(); });
        OnClick(btnExitToMap, [this] { ExitToMap(); });
        _txtVersion->SetText(VersionLine());

        using BrekConstant::KEY_SAVE_VIBRATE;
        // A player who never touched the switch gets vibration on. The 1 is stored before the
        // switch is read below, so switch and saved value agree from the first opening.
        if (BrekUtils::GetFloatSave(KEY_SAVE_VIBRATE) == BrekUtils::kUnset)
            BrekUtils::SetFloatSave(KEY_SAVE_VIBRATE, 1);
        // Set without notifying, so showing the saved state does not count as a tap, which would
        // play the feedback and save again.
        _btnVibrate->SetIsOnWithoutNotify(BrekUtils::GetFloatSave(KEY_SAVE_VIBRATE) == 1);
        _btnVibrate->onValueChanged.Subscribe(this, &BrekPopupPauseGame::OnClickToggleVibrate);
        _btnGraphcis->SetIsOnWithoutNotify(BrekGraphicsManager::IsCurrentOrSavedHigh());
        _btnGraphcis->onValueChanged.Subscribe(this, &BrekPopupPauseGame::OnClickToggleGraphics);
    }

private:
    void OnClickToggleVibrate(bool isOn) {
        PlayFeedback(*_btnVibrate);
        BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_VIBRATE, isOn ? 1 : 0);
        if (isOn) HapticFeedbackController::Instance()->PlayLightVibration();
    }

    // Each direction is reported once an opening.
    void OnClickToggleGraphics(bool isHigh) {
        using enum BrekGraphicsManager::Quality;
        PlayFeedback(*_btnGraphcis);
        // Has to be read before the quality is set, or the old and new state could not be told
        // apart.
        const bool wasHigh = BrekGraphicsManager::IsCurrentOrSavedHigh();
        BrekGraphicsManager::SetQualityOrSave(isHigh ? High : Low);
        // The exchange marks a direction as reported and tells whether it already was; it is
        // reached only on a real change, so a tap that changes nothing uses up no report. Starting
        // from high, the taps low, high, low report low, then high, then nothing.
        if (isHigh == wasHigh || std::exchange(isHigh ? _loggedFpsHigh : _loggedFpsLow, true)) return;
        BrekAnalyticsManager::Instance()->LogFpsEvent(isHigh ? Analytic::FPS_SETTING_HIGH : Analytic::FPS_SETTING_LOW);
    }

    void Help() {
        Track(Analytic::GAMEPLAY_SETTING_HELP);
        BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupHelp);
    }

    void Resume() {
        Track(Analytic::GAMEPLAY_SETTING_RESUME);
        ResumeGameSpeed();
        Close();
    }

    void Restart() {
        Track(Analytic::GAMEPLAY_SETTING_RESTART);
        // The tutorial is reset before the scene loads again; a battle without a tutorial manager
        // just restarts.
        if (auto* tutorials = TutorialV2Manager::Instance()) tutorials->ResetContentTutorial();
        Leave();
        BrekSceneManager::Instance()->LoadScene(BrekConstant::SCENE_GAME_PLAY);
    }

    void ExitToMap() {
        Track(Analytic::GAMEPLAY_SETTING_EXIT_TO_MAP);
        Leave();
        BrekUtils::SetShowLevelMap(true, false);
        BrekSceneManager::Instance()->BackToSelectLevel();
    }

    // The shared end of Restart and ExitToMap, called before either changes the scene. The scale
    // goes back to a plain 1, because the 0 set in OnCreate would otherwise hold in the next scene
    // too, and the leave data is sent while this battle's manager is still there.
    void Leave() {
        engine::SetTimeScale(1);
        BrekGamePlayManager::Instance()->SendLeaveGameData();
        Close();
    }

    Ref<engine::Button> btnHelp;
    Ref<engine::Button> btnResume;
    Ref<engine::Button> btnRestart;
    Ref<engine::Button> btnExitToMap;
    Ref<engine::Toggle> _btnVibrate;
    Ref<engine::Toggle> _btnGraphcis;
    Ref<engine::Label> _txtVersion;
    bool _loggedFpsHigh = false;
    bool _loggedFpsLow = false;
};

REGISTER_COMPONENT(BrekPopupPauseGame);

}  // namespace

}  // namespace game
