/*
 * Runs the loading screen from its first frame to the LoadingSuccess signal. Start sets up the
 * view, waits for a connection and asks the server about this app version. The answer either opens
 * the store popup, which holds the player here, or goes on through SendSignal; a failed check goes
 * on too or offers a retry. Skipping the download story takes another way, with an animated count
 * to full. Both ways end in Finish, which sends the signal and disables the view.
 */
#include "boot/login/loading_view.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/login/login_signals.h"
#include "backend/login/saved_login.h"
#include "backend/push/referral_session.h"
#include "backend/session/env_switch_guard.h"
#include "backend/session/relogin_manager.h"
#include "base/calendar.h"
#include "base/log.h"
#include "base/random.h"
#include "core/config/config_manager.h"
#include "core/config/menu_tables.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "core/screen_shape.h"
#include "core/text/texts.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "platform/device.h"
#include "platform/version_code.h"
#include "store/device/meta_device_status.h"
#include "store/logic/boot_policies.h"
#include "telemetry/meta/meta_sdk.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using platform::VersionCode::GetVersionCode;

// Raises the bottom of the safe area on tablets: on a screen 2000 high, by about 115.
constexpr float kTabletBottomInset = 0.05766112f;  // of the screen's height
constexpr float kFactSeconds = 5;
constexpr int kFull = 100;  // percent

constexpr float kCountDelaySeconds = 0.05f;
constexpr float kCountSeconds = 1;
constexpr float kHandleFadeSeconds = 0.5f;
constexpr float kFadedHandleScale = 0.5f;

std::string VersionText() {
    const APIConfig::ServerType server = APIConfig::Instance()->Server;
    return fmt::format("v{} {}", GetVersionCode(),
                       server == APIConfig::ServerType::PRODUCTION ? "" : base::EnumName(server));
}

// Offline mode passes without any network, since the check is still made then. Otherwise either
// source of reachability is enough, and the relogin manager may not exist yet.
bool MayCheckNow() {
    const BrekReloginManager* watch = BrekReloginManager::Instance();
    return BrekOfflineModeGate::IsEnabled() || platform::Device().isNetworkReachable ||
           (watch && watch->IsInternetReachable());
}

void LoadCachedDeviceStatus() {
    // The cache is only a help: an exception let through here would stop CheckGameVersion before
    // it sends its request.
    try {
        MetaDeviceStatus::Current().LoadCached(EnvSwitchGuard::CurrentEnvironment(), engine::RealTime());
    } catch (const std::exception& error) {
        base::LogWarning("[LoadingView] Loading the cached Meta device status failed: {}", error.what());
    }
}

}  // namespace

REGISTER_COMPONENT(LoadingView);

void LoadingView::OnEnable() {
    engine::SetTimeScale(1);
    _txtDownloaded->SetText("");
}

void LoadingView::Start() {
    FitDevice();
    _progressBarContent->SetActive(true);
    ShowProgress(0);
    _isDoneDownload = false;
    _txtVersion->SetPlainText(VersionText());
    ShowFact();
    // The timer's first turn comes only after the interval, so the first fact is shown by hand
    // just above.
    _facts = Repeat(kFactSeconds, kFactSeconds, [this] { ShowFact(); });
    Run(CheckWhenConnected());

    BrekPopupManager* popups = BrekPopupManager::Instance();
    // Looks without instantiating, so that a loading popup is not created merely to be hidden.
    if (popups->GetPopup(BrekConstant::Popup::PopupLoading, /*doInstantiate=*/false)) popups->HideLoading();
}

void LoadingView::FitDevice() {
    const bool isTablet = BrekUtils::GetDeviceType() == DeviceType::Tablet;
    _safeArea->SetAnchors({0, isTablet ? kTabletBottomInset : 0}, {1, 1});
    _imgTabletLogo->SetActive(isTablet);
    _imgPhoneLogo->SetActive(!isTablet);
}

engine::Routine LoadingView::CheckWhenConnected() {
    // Puts the check at least one frame after Start, even when the network is there from the
    // beginning.
    co_await engine::NextFrame();
    co_await engine::Until(MayCheckNow);
    CheckGameVersion();
}

void LoadingView::CheckGameVersion() {
    // Read once for each request and handed to all three callbacks, so a switch of the mode
    // meanwhile does not change how this answer is judged. A retry reads it afresh.
    const bool offline = BrekOfflineModeGate::IsEnabled();
    LoadCachedDeviceStatus();
    const std::string path = RequestString::GET_UPDATE_APP_V3 + std::to_string(GetVersionCode());
    APIUtils::GetAPI<AppUpdateResponse>(
        this, nullptr, APIConfig::Instance()->GetURI(path),
        [this, offline](const AppUpdateResponse& answer) { OnVersionAnswer(answer, offline); },
        [this, offline] { OnCheckFailed(offline, Tr("REQUEST_TIMEOUT_3")); },
        [this, offline](const ErrorResponse& error) {
            if (!offline) base::LogError("Error {} {}", error.error, error.path);
            OnCheckFailed(offline, error.error);
        },
        ReferralDeviceHeader::Build(APIUtils::GetDeviceId(), APIUtils::X_DEVICE_ID));
}

void LoadingView::OnVersionAnswer(const AppUpdateResponse& answer, bool offline) {
    base::Log("!!!!!!! Does App Need Update? - version: {} : shouldAppUpdate: {} : testDevice: {}", GetVersionCode(),
              answer.shouldAppUpdate, answer.testDevice ? fmt::to_string(*answer.testDevice) : "");
    // An answer without a global status stores a default one here, while the events switch below
    // is given the missing value as it is.
    BrekDataManager::Instance()->SetGlobalStatus(answer.globalStatus.value_or(GlobalStatus()));
    MetaDeviceStatus::Current().TakeIn(answer.testDevice, base::UnixNowMs());
    MetaEventsSwitchState::TakeIn(answer.globalStatus);
    // Only this branch moves on. Once the store popup is up, nothing here sends LoadingSuccess, so
    // the boot stays on this screen.
    if (!VersionCheckPolicy::ShouldShowForceUpdatePopup(answer.shouldAppUpdate, offline)) return SendSignal();

    if (offline)
        base::Log("[LoadingView] Force-update popup while offline mode ON (shouldAppUpdate: {}).",
                  answer.shouldAppUpdate);
    BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupOpenStore);
}

void LoadingView::OnCheckFailed(bool offline, std::string message) {
    // Marked before the policy is asked, so the device status knows of the failure whether the
    // boot goes on or waits for a retry.
    MetaDeviceStatus::Current().MarkCheckFailed();
    if (VersionCheckPolicy::ShouldProceedOnCheckFailure(offline)) return SendSignal();
    // The box must have gone before a quick second failure can open it again.
    const auto retry = [this] {
        // The wait for the box needs a routine of its own, because the button's callback cannot
        // suspend. It goes straight to CheckGameVersion and does not wait for a connection again.
        Run([this]() -> engine::Routine {
            co_await engine::Until([] {
                return !BrekPopupManager::Instance()->GetPopup(BrekConstant::Popup::PopupMessage,
                                                               /*doInstantiate=*/false);
            });
            CheckGameVersion();
        });
    };
    BrekPopupManager::Instance()->ShowMessage(Tr("ERROR"), std::move(message), BrekConstant::ButtonMessage::Ok, {},
                                              false, base::Owned(this, retry));
}

void LoadingView::SendSignal() {
    // Has to come before Finish, whose signal lets the login go on. The skip path reaches Finish
    // without this call.
    EnvSwitchGuard::RunOnce();
    _sliderHandle->GetNode()->SetActive(false);
    Finish(/*keepBar=*/false);
}

void LoadingView::Finish(bool keepBar) {
    _isDoneDownload = true;
    _facts.Stop();
    // The bar is full and the facts are stopped before the signal goes out, so its listeners find
    // the view in its final state. Disabling comes last.
    ShowProgress(kFull);
    _txtDownloadStatus->SetText("");
    _progressBarContent->SetActive(keepBar);
    LoginSignals::LoadingSuccess.Send();
    SetEnabled(false);
}

void LoadingView::ShowProgress(int percent) {
    // Percent becomes a share for the slider and the bar: 40 gives 0.4. Without the cast,
    // whole-number division would give 0 for everything below 100.
    const float share = static_cast<float>(percent) / kFull;
    _sliderProgress->SetValue(share);
    _imgBar->fillAmount = share;
    _txtPercent->SetText(fmt::format("{}%", percent));
}

void LoadingView::ShowFact() {
    const int count = static_cast<int>(ConfigManager::Instance()->ConfigFacts().Records().size());
    // The range follows the number of fact records, so the table and the FACT_ texts must be kept
    // in step. The last pick is not remembered, and a fact may come twice running.
    _txtFact->SetKey(fmt::format("FACT_{}", base::CosmeticRandom().Int(0, count)));
}

void LoadingView::OnSkipDownloadStory() {
    ShowFact();
    Run(CountToFull());
}

engine::Routine LoadingView::CountToFull() {
    co_await engine::RealSeconds(kCountDelaySeconds);
    // Starts over from 0, whatever the bar showed before, so that the count below runs through the
    // whole range.
    ShowProgress(0);
    _txtDownloadStatus->SetKey("LOADING_DOTS");
    co_await engine::TweenInt(this, 0, kFull, kCountSeconds, [this](int percent) { ShowProgress(percent); }).Ended();

    _txtDownloadStatus->SetText("");
    _facts.Stop();
    // Not awaited: it runs beside the fade, which has the same length, so the handle shrinks to
    // half while it vanishes.
    engine::TweenScale(_sliderHandle->GetNode(), kFadedHandleScale, kHandleFadeSeconds);
    co_await engine::TweenFade(_sliderHandle, 0, kHandleFadeSeconds).Ended();
    // The bar stays visible only when there is a saved login; otherwise it is hidden.
    Finish(/*keepBar=*/SavedLogin::Kind().has_value());
}

}  // namespace game
