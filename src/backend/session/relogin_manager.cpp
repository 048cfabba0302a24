/*
 * Decides when a running session has to be restarted or given a new token. A repeating check
 * counts failed looks at the network and, past the tolerance, shows a message whose button reloads
 * the game. The pause handler measures the time away and reloads when it reaches the threshold. A
 * rejected token takes a third path without a reload: the token is dropped and, for a provider
 * login, asked for again, with the answer accepted only if the same login is still current.
 */
#include "backend/session/relogin_manager.h"

#include "backend/client/api_utils.h"
#include "backend/exchange/user_state_records.h"
#include "backend/login/login_service.h"
#include "backend/login/saved_login.h"
#include "backend/push/push_scheduler.h"
#include "backend/session/keep_alive_manager.h"
#include "backend/session/shop_config_login_intake.h"
#include "backend/session/token_adoption.h"
#include "base/log.h"
#include "base/wait_clock.h"
#include "core/audio/audio_manager.h"
#include "core/player/offline_mode_gate.h"
#include "core/screen_shape.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "platform/device.h"
#include "ui/messages.h"
#include "ui/popups/popup_manager.h"
#include "ui/scenes/scene_manager.h"

namespace game {
namespace {

constexpr int kOfflineReloadSeconds = 3600;
constexpr int kOnlineReloadSeconds = 1800;
constexpr float kCheckSeconds = 1;
constexpr int kToleratedFailedChecks = 3;
constexpr std::array kMiniGameScenes = {"SFScene", "HGScene", "CPScene"};

void Silence() {
    BrekAudioManager::Instance()->StopMusic();
    BrekAudioManager::Instance()->StopSfx();
}

void ReloadAfterLostConnection() {
    const std::string& scene = engine::ActiveScene();
    // On the logo scene nothing is done, so the token is kept there too.
    if (scene == BrekConstant::SCENE_LOGO) return;
    APIUtils::ResetApiToken();
    // Mini-game scenes do not go through the reload signal: they get the auto-rotation and the
    // loading veil, and then load the logo scene directly.
    if (std::ranges::count(kMiniGameScenes, scene) == 0) {
        Silence();
        return Signals::ReloadGame.Send();
    }
    BrekUtils::EnableLandscapeAutoRotation();
    BrekPopupManager::Instance()->ShowLoading();
    BrekSceneManager::Instance()->LoadSceneSingle(BrekConstant::SCENE_LOGO);
}

void ReacquireSilently(LoginType provider) {
    // Noted before the request starts, since the player may log out or change account before the
    // answer comes.
    const std::int64_t generation = ShopConfigLoginIntake::LoginGeneration();
    // It takes any arguments, so that the same lambda fits the other two callbacks as well as the
    // answer's.
    const auto hideVeil = [](auto&&...) { BrekPopupManager::Instance()->HideLoading(); };
    const auto onAnswer = [=](const LoginV2Response& answer, const std::string& externalId) {
        hideVeil();
        // Tested before Adopt, because that stores the token; an answer for an earlier login must
        // not reach the present one.
        if (ShopConfigLoginIntake::IsFromEarlierLogin(generation, "relogin after 401")) return;
        // The shop record is taken in only when the token was adopted, so a record for another
        // account is not shown in this one.
        if (TokenAdoption::Adopt(answer, provider, externalId, "relogin_401")) {
            ShopConfigLoginIntake::TakeIn(answer.ShopConfig, generation);
        }
    };
    BrekLoginService::Instance()->AcquireAndLoginV2(provider, onAnswer, hideVeil, hideVeil);
}

}  // namespace

REGISTER_COMPONENT(BrekReloginManager);

int BrekReloginManager::ReloadThresholdSeconds() {
    return BrekOfflineModeGate::IsEnabled() ? kOfflineReloadSeconds : kOnlineReloadSeconds;
}

void BrekReloginManager::OnCreate() {
    BrekUtils::EnableLandscapeAutoRotation();
    // A duplicate stops here, before it can take over the handler for rejected tokens.
    if (!Register(Duplicate::DestroyComponent)) return;
    APIUtils::OnUnauthorized() = base::Owned(this, [this] { HandleSessionExpired(); });
}

void BrekReloginManager::Start() {
    _isStarted = true;
    // From here on CheckConnection only ever sets this to true; a later loss shows in the failure
    // count alone.
    _isConnected = platform::Device().isNetworkReachable;
    CheckConnection();
    Repeat(kCheckSeconds, kCheckSeconds, [this] { IntervalCheckConnection(); });
}

void BrekReloginManager::IntervalCheckConnection() {
    BrekPopupManager* popups = BrekPopupManager::Existing();
    // While a message is open no check runs, so the connection message is not stacked on another
    // and the count stands still. Without a popup manager the check still runs.
    if (!popups || !popups->IsShowPopup(BrekConstant::Popup::PopupMessage)) CheckConnection();
}

void BrekReloginManager::CheckConnection() {
    // Offline mode counts as connected, whatever the network does, and clears the count.
    if (BrekOfflineModeGate::IsEnabled() || platform::Device().isNetworkReachable) {
        _disconnectCheckCount = 0;
        // The count goes up before it is compared, so three failures in a row are tolerated and
        // the fourth shows the message. One success starts the count again from 0.
        _isConnected = true;
    } else if (++_disconnectCheckCount > kToleratedFailedChecks) {
        BrekPopupManager::Instance()->ShowMessage(Tr("ERROR"), Tr("CONNECTION_LOST"), BrekConstant::ButtonMessage::Ok,
                                                  {}, false, ReloadAfterLostConnection);
    }
}

bool BrekReloginManager::WillReloadOnResume() const {
    // No pause on record means no reload, as when the last return was short.
    if (!_pauseWaitMs) return false;
    const double pausedSeconds = static_cast<double>(base::WaitNowMs() - *_pauseWaitMs) / 1000;
    // The threshold itself is enough: online, 1800 seconds away reloads and 1799.9 does not.
    return pausedSeconds >= ReloadThresholdSeconds();
}

void BrekReloginManager::OnApplicationPause(bool paused) {
    // Pauses reported before Start are ignored, so the game's launch cannot count as a return.
    if (!_isStarted) return;
    if (paused) {
        _pauseWaitMs = base::WaitNowMs();
    } else if (WillReloadOnResume()) {
        ReloadAfterLongPause();
    } else {
        // This pause is over and restarts nothing: a later return of the focus is no return from it, however long
        // the game has been played since.
        _pauseWaitMs.reset();
    }
}

// The reload replaces every scene, so none needs unloading first.
void BrekReloginManager::ReloadAfterLongPause() {
    // The others who hear of this resume still ask whether it reloads.
    After(0, [this] { _pauseWaitMs.reset(); });
    Silence();
    BrekKeepAliveManager::Instance()->StopCheckingAlive();
    // The time scale belongs to the engine, not to a scene, so a slowed or stopped game would stay
    // so after the reload.
    engine::SetTimeScale(1);
    Signals::ReloadGame.Send();
}

void BrekReloginManager::HandleSessionExpired() {
    base::LogWarning("[BrekReloginManager] token rejected (401) — silent re-acquire (loginBy={}), no login redirect.",
                     SavedLogin::Value());
    // Dropped first, so that requests made while a new one is being fetched do not carry the
    // rejected token.
    APIUtils::ResetApiToken();
    if (auto* push = PushScheduler::Instance()) push->OnTokenRejected();
    // A guest plays on without one, until a feature asks GuestOnlineGate.
    if (const std::optional<LoginType> provider = SavedLogin::Provider()) ReacquireSilently(*provider);
}

}  // namespace game
