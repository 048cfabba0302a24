#include "boot/login/login_view.h"

#include "backend/client/api_utils.h"
#include "backend/exchange/user_state_records.h"
#include "backend/login/account_sign_in.h"
#include "backend/login/login_service.h"
#include "backend/login/providers/identity_providers.h"
#include "backend/login/saved_login.h"
#include "base/calendar.h"
#include "base/log.h"
#include "boot/account/account_exit.h"
#include "boot/login/login_finish.h"
#include "boot/login/online_login.h"
#include "boot/login_notification_prompt.h"
#include "boot/timing/boot_timing.h"
#include "core/player/offline_mode_gate.h"
#include "core/screen_shape.h"
#include "core/text/texts.h"
#include "engine/scene/frame.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "platform/device.h"
#include "platform/version_code.h"
#include "store/device/app_meta_rebuild.h"
#include "store/schema/schema_bootstrap.h"
#include "store/user/save_copies.h"
#include "store/user/snapshot_store.h"
#include "telemetry/push/logic/push_token_text.h"
#include "telemetry/reminders/local_notification_manager.h"
#include "ui/popups/disk_trouble_notice.h"
#include "ui/popups/popup_loading.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_message.h"

namespace game {
namespace {

// These two are not translated.
constexpr char kFirstLoginTitle[] = "Cần kết nối mạng";
constexpr char kFirstLoginMessage[] =
    "Đăng nhập {0} lần đầu cần kết nối tới máy chủ. Vui lòng kiểm tra mạng và thử lại.";

bool IsNetworkReachable() {
    return platform::Device().isNetworkReachable;
}

void ShowNotice(std::string message, Action then = {}) {
    BrekPopupManager::Instance()->ShowMessage(Tr("NOTICE"), std::move(message), BrekConstant::ButtonMessage::Ok, {},
                                              false, std::move(then));
}

// From when the garden comes back, in the player's own time.
std::string RecoveryText(const SaveCopies::Recovery& recovery) {
    const bool missing = recovery.setAsideAs.empty();
    if (!recovery.copyTakenAt && !recovery.copySetAsideAs.empty()) {
        const std::string aside = recovery.copySetAsideAs.filename().string();
        return Tr(missing ? "SAVE_MISSING_COPY_NO_GARDEN" : "SAVE_DAMAGED_COPY_NO_GARDEN", aside);
    }
    if (!recovery.copyTakenAt) return Tr(missing ? "SAVE_MISSING_NEW_GARDEN" : "SAVE_NEW_GARDEN");
    // As the device's clock showed it then: a change of summer time since moves nothing.
    const base::DateTime taken = base::FromUnixMs(*recovery.copyTakenAt);
    const base::DateTime local = taken + base::LocalTimeZoneAt(taken).offset;
    const std::string when = base::FormatTime(local, Tr("SAVE_COPY_TIME"));
    return Tr(missing ? "SAVE_MISSING_BROUGHT_BACK" : "SAVE_DAMAGED_BROUGHT_BACK", when);
}

// Which file, and why, in the player's words.
std::string CopyUnreadableText(const SaveCopies::CopyUnreadable& error) {
    const std::string file = error.copy.filename().string();
    const bool notAllowed =
        error.why == std::errc::permission_denied || error.why == std::errc::operation_not_permitted;
    return Tr(notAllowed ? "SAVE_COPY_NOT_ALLOWED" : "SAVE_COPY_NOT_READ", file);
}

}  // namespace

REGISTER_COMPONENT(LoginView);

engine::Button& LoginView::ButtonOf(LoginType kind) const {
    const std::array buttons{_btnGuest, _btnFacebook, _btnApple, _btnGoogleSignIn, _btnGameCenter, _btnPlayService};
    return *buttons.at(static_cast<size_t>(kind));
}

void LoginView::OnEnable() {
    for (const LoginType kind : base::EnumValues<LoginType>()) {
        ButtonOf(kind).onClick.Subscribe(this, [this, kind] {
            // A service that this machine lacks would fail whatever the player did: it says so, and no retry is
            // offered. Online, who has no account with the platform's own game service plays as a guest instead.
            const bool fallsBackToGuest = !BrekOfflineModeGate::IsEnabled() &&
                                          (kind == LoginType::GOOGLE_PLAY_SERVICE || kind == LoginType::GAME_CENTER);
            if (!fallsBackToGuest && !IdentityProviders::IsOnThisDevice(kind))
                return ShowNotice(Tr("SIGN_IN_NOT_ON_DEVICE", ProviderDisplayName(kind)));
            Login(kind, base::WriteKind::PlayersAction);  // the player's own tap
        });
    }
}

void LoginView::OnDisable() {
    for (const LoginType kind : base::EnumValues<LoginType>()) ButtonOf(kind).onClick.Unsubscribe(this);
}

// The veil outlives scenes, but that of a sign-in ends with this one.
void LoginView::OnDestroy() {
    if (auto* veil = engine::FindComponent<BrekPopupLoading>()) veil->Popup()->Hide();
}

void LoginView::Start() {
    BootTiming::Mark("loginViewStart");
    BrekUtils::EnableLandscapeAutoRotation();
    APIUtils::UpdateVersionCode();

    // The records were made again with no session kept, so the player signs in again and finds the garden there.
    if (AppMetaRebuild::TakeNotice()) ShowNotice(Tr("DEVICE_RECORDS_REBUILT"));
    // A deletion that a kill cut short, before anyone signs in.
    AccountExit::FinishDeletions();

    // Who the device's session names signs in by itself.
    const std::optional<LoginType> saved = SavedLogin::Kind();
    _savedLoginAutoRun = saved.has_value();
    if (!saved) BrekLocalNotificationManager::ClearScheduledReminders();

    const bool resumes = ShouldTreatLoginAsAutoResume(SavedLogin::Value(), BrekOfflineModeGate::IsEnabled());
    if (resumes && !IsNetworkReachable() && TryResumeNonGuestFromCache()) return;

    _autoReloginInFlight = resumes;
    _loginEnteredManually = !saved;
    // The launch signs the last player in by itself, which is no action of theirs.
    saved ? Login(*saved, base::WriteKind::Aside) : SetActiveButton();
}

void LoginView::SetActiveButton() {
    _buttonPanel->SetActive(true);
    for (const LoginType kind : base::EnumValues<LoginType>()) {
        ButtonOf(kind).GetNode()->SetActive(kind != LoginType::APPLE && kind != LoginType::GAME_CENTER);
    }
    BootTiming::MarkAndLog("loginButtons");
    LoginNotificationPrompt::Request(_savedLoginAutoRun);
}

void LoginView::RestoreLoginButtons() {
    BrekPopupManager::Instance()->HideLoading();
    BootTiming::MarkAndLog("restoredButtons");
    SetActiveButton();
    _autoReloginInFlight = false;  // whatever follows is the player's own tap
    _loginEnteredManually = true;
}

void LoginView::ShowPopupMessage() {
    BrekPopupManager::Instance()->ShowPopup(BrekConstant::Popup::PopupMessage);
}

void LoginView::Login(LoginType kind, base::WriteKind cause) {
    if (_saveOpened) return;
    if (!BrekOfflineModeGate::IsEnabled()) return _online->Login(kind);
    kind == LoginType::GUEST ? LoginGuest(cause) : LoginProvider(kind, cause);
}

void LoginView::LoginGuest(base::WriteKind cause) {
    base::Log("Login Guest Device ID: {} - Version Code: {} - Device Model: {}",
              PushTokenRedaction::Tail(APIUtils::GetDeviceId()), platform::VersionCode::GetVersionCode(),
              platform::Device().model);
    BrekPopupManager::Instance()->ShowLoading();
    const Action playOffline = [this, cause] {
        OnLoginV2OfflineFallback(cause, LoginType::GUEST, APIUtils::GetDeviceId());
    };
    if (!IsNetworkReachable()) return playOffline();
    BrekLoginService::PostLoginV2(
        this, LoginIdentity::Guest(),
        [this, cause](const LoginV2Response& answer) { OnGuestLoginV2Success(cause, answer); }, playOffline);
}

void LoginView::LoginProvider(LoginType kind, base::WriteKind cause) {
    if (RejectNonGuestIfOffline(kind)) return;
    const auto onAnswer = [this, kind, cause](const LoginV2Response& answer, const std::string& id) {
        OnLoginV2Success(cause, answer, kind, id);
    };
    const auto onProviderFailure = [this, kind] { OnProviderUnreachable(kind); };
    const auto onServerFailure = [this, kind](const std::string& id) { OnLoginV2ServerUnreachable(kind, id); };
    BrekLoginService::Instance()->AcquireAndLoginV2(
        kind, base::Owned(this, onAnswer), base::Owned(this, onProviderFailure), base::Owned(this, onServerFailure));
}

AccountSignIn LoginView::SignInOf(LoginType kind, const std::string& externalId) const {
    return {kind, externalId, _loginEnteredManually, _autoReloginInFlight};
}

void LoginView::OnLoginV2Success(base::WriteKind cause, const LoginV2Response& answer, LoginType kind,
                                 const std::string& externalId) {
    const AccountSignIn signIn = SignInOf(kind, externalId);
    _autoReloginInFlight = false;
    if (!OpensTheSave(cause, [&] { signIn.WithAnswer(cause, answer); })) return;
    _saveOpened = true;
    AfterTheNotice([this] { LoginFinish::SendSignal(this); });
}

// A save that cannot be opened is left as it is, and the player is told why instead of being let in without it: it is
// damaged, or it cannot be written. So is a sign-in whose records the disk refuses, instead of waiting on it for good,
// by the disk's notice, as what the sign-in was: the one that the player tapped as not saved, and the launch's as the
// write aside that it is, for the player did nothing.
bool LoginView::OpensTheSave(base::WriteKind cause, const std::function<void()>& signIn) {
    try {
        signIn();
        return true;
    } catch (const SaveUnreadable& error) {
        Refuse(error.what(), Tr("SAVE_DAMAGED"));
    } catch (const SaveCopies::CopyUnreadable& error) {
        Refuse(error.what(), CopyUnreadableText(error));
    } catch (const MadeByNewerVersion& error) {
        GoNoFurther(error.what(), Tr("SAVE_MADE_BY_NEWER_VERSION"));
    } catch (const StoreError& error) {
        if (!error.trouble) throw;
        // As what the sign-in was: the one that the player tapped, not saved, to try again once there is room.
        DiskTroubleNotice::TellRefusal({*error.trouble, cause});
        Refuse(error.what(), "");
    }
    return false;
}

// A save that was damaged or lost is told of before its garden opens, with the time that it comes back from: in this
// launch, or in the next one when the player quit at the notice or the game ended as it came up, until it is tapped.
void LoginView::AfterTheNotice(Action goOn) {
    const std::string save = SnapshotStore::OpenDbName();
    const std::optional<SaveCopies::Recovery> recovery = SaveCopies::TakeNoticeDue(save);
    if (!recovery) return goOn();
    BrekPopupManager::Instance()->HideLoading();
    ShowNotice(RecoveryText(*recovery), [save, goOn = std::move(goOn)] {
        SaveCopies::NoticeRead(save);
        goOn();
    });
}

void LoginView::Refuse(std::string_view why, std::string notice) {
    base::LogError("[LoginView] the sign-in was given up: {}", why);
    if (SnapshotStore::IsOpen()) SnapshotStore::Close();
    BrekPopupManager::Instance()->HideLoading();
    if (!notice.empty()) ShowNotice(std::move(notice));
    RestoreLoginButtons();
}

// A garden that this version cannot open is one that no sign-in here can play: the notice's one button ends the game.
void LoginView::GoNoFurther(std::string_view why, std::string notice) {
    base::LogError("[LoginView] the launch goes no further: {}", why);
    if (SnapshotStore::IsOpen()) SnapshotStore::Close();
    BrekPopupManager::Instance()->HideLoading();
    ShowNotice(std::move(notice), [] { engine::RequestQuit(); });
    if (engine::Popup* popup = BrekPopupManager::Instance()->GetPopup(BrekConstant::Popup::PopupMessage, false)) {
        popup->Get<BrekPopupMessage>()->ButtonConfirm()->Get<engine::Label>()->SetKey("QUIT");
    }
}

void LoginView::OnGuestLoginV2Success(base::WriteKind cause, const LoginV2Response& answer) {
    SignInOf(LoginType::GUEST, APIUtils::GetDeviceId()).RecordGuestAnswer(cause, answer);
    OnLoginV2OfflineFallback(
        cause, LoginType::GUEST, APIUtils::GetDeviceId(), &answer,
        [answer = std::make_shared<LoginV2Response>(answer)] { AccountSignIn::ReplayGuestRewards(*answer); });
}

void LoginView::OnLoginV2OfflineFallback(base::WriteKind cause, LoginType kind, const std::string& externalId,
                                         const LoginV2Response* answer, Action then) {
    base::Log("[LoginView/v2] OFFLINE-FALLBACK BEGIN loginType={} externalId={} hideLoading={}", UserTypeOf(kind),
              externalId, !answer);

    const AccountSignIn signIn = SignInOf(kind, externalId);
    if (!signIn.CanPlayFromDevice()) {
        if (!answer) BrekPopupManager::Instance()->HideLoading();
        base::LogWarning(
            "[LoginView/v2] offline-fallback REJECTED — non-guest first login requires server (loginType={} "
            "externalId={})",
            UserTypeOf(kind), externalId);
        BrekPopupManager::Instance()->ShowMessage(kFirstLoginTitle, FormatText(kFirstLoginMessage, UserTypeOf(kind)));
        return RestoreLoginButtons();
    }
    std::function<void()> loadTheSave;
    const auto openTheSave = [&] { loadTheSave = signIn.FromDevice(cause, answer); };
    if (!OpensTheSave(cause, openTheSave)) return;
    _saveOpened = true;
    // The rest in the next frame, under the veil, which keeps the buttons from being tapped again meanwhile.
    AfterTheNotice([this, loadTheSave, hideLoading = !answer, then] {
        After(0, [this, loadTheSave, hideLoading, then] {
            if (hideLoading) BrekPopupManager::Instance()->HideLoading();
            loadTheSave();
            LoginFinish::SendSignal(this);
            base::Log("[LoginView/v2] OFFLINE-FALLBACK END — boot advanced");
            if (then) then();
        });
    });
}

// The launch's own sign-in, or the one that it began and that found neither the provider nor the back end.
bool LoginView::TryResumeNonGuestFromCache() {
    const std::optional<AccountSignIn> last = AccountSignIn::LastProviderAccount();
    if (last) OnLoginV2OfflineFallback(base::WriteKind::Aside, last->kind, last->externalId);
    return last.has_value();
}

bool LoginView::RejectNonGuestIfOffline(LoginType kind) {
    if (!BrekOfflineModeGate::IsEnabled() || IsNetworkReachable()) return false;
    ShowNotice(Tr("NETWORK_REQUIRED_LOGIN", ProviderDisplayName(kind)));
    RestoreLoginButtons();
    return true;
}

void LoginView::OnServerNoResponse(LoginType kind) {
    base::LogWarning("[LoginView] server no-response on /login/v2 (loginType={})", UserTypeOf(kind));
    ShowNotice(Tr("SERVER_NO_RESPONSE"));
    RestoreLoginButtons();
}

void LoginView::OnProviderNoResponse(LoginType kind) {
    base::LogWarning("[LoginView] provider no-response/cancel (loginType={})", UserTypeOf(kind));
    ShowNotice(Tr("PROVIDER_NO_RESPONSE", ProviderDisplayName(kind)));
    RestoreLoginButtons();
}

void LoginView::OnLoginV2ServerUnreachable(LoginType kind, const std::string& externalId) {
    if (!std::exchange(_autoReloginInFlight, false)) return OnServerNoResponse(kind);
    base::LogWarning("[LoginView] QVT-5673 auto-relogin /login/v2 unreachable → cached local session (loginType={})",
                     UserTypeOf(kind));
    OnLoginV2OfflineFallback(base::WriteKind::Aside, kind, externalId);  // the launch's, which it began
}

void LoginView::OnProviderUnreachable(LoginType kind) {
    if (std::exchange(_autoReloginInFlight, false)) {
        base::LogWarning("[LoginView] QVT-5673 auto-relogin SDK unreachable → cached local session (loginType={})",
                         UserTypeOf(kind));
        if (TryResumeNonGuestFromCache()) return;
    }
    OnProviderNoResponse(kind);
}

}  // namespace game
