/*
 * Links a guest's account in a chain of callbacks: Link checks what can be checked at once and
 * gets a token, the provider supplies an identity, and Post sends that to the back end. When the
 * link is accepted, the login kind is saved, the nickname is taken over and the caller is told. In
 * offline mode the save on the device is also moved to the new identity. That mode still needs the
 * network for the link itself, and it changes the messages a failure gives.
 */
#include "menus/settings/account_linking.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/login/login_request.h"
#include "backend/login/providers/identity_providers.h"
#include "backend/login/saved_login.h"
#include "backend/push/push_scheduler.h"
#include "backend/session/guest_online_gate.h"
#include "base/log.h"
#include "core/player/economy_applier.h"
#include "core/player/offline_mode_gate.h"
#include "core/player/user_data.h"
#include "core/text/texts.h"
#include "menus/menu_common.h"
#include "platform/device.h"
#include "platform/version_code.h"
#include "store/device/app_meta_store.h"
#include "store/logic/tolerate.h"
#include "store/schema/schema_bootstrap.h"
#include "store/user/snapshot_store.h"
#include "telemetry/push/push_token_session.h"
#include "ui/popups/back_end_needed.h"

namespace game::AccountLinking {
namespace {

bool IsOffline() {
    return BrekOfflineModeGate::IsEnabled();
}

void Tell(std::string text) {
    Menus::ShowMessage(Tr("ACCOUNT"), std::move(text));
}

// Play Services gets its full name here; the other providers go by their usual display name.
std::string LinkProviderName(LoginType provider) {
    return provider == LoginType::GOOGLE_PLAY_SERVICE ? "Google Play Services" : ProviderDisplayName(provider);
}

// Each provider sends one of the two.
struct Names {
    std::string nickName;
    std::string userName;
    FIELDS(nickName, userName);
};

// The nickname wins and the user name fills in for it: {"userName":"Ann"} gives "Ann". With
// neither, the result is empty, and AdoptNickName ignores it.
std::string NickNameOf(const LoginIdentity& identity) {
    const auto names = base::FromJson<Names>(identity.data);
    return names.nickName.empty() ? names.userName : names.nickName;
}

void PushNow() {
    // Without a scheduler there is nothing to flush, and the call does nothing.
    if (PushScheduler* scheduler = PushScheduler::Instance()) scheduler->ForceFlush();
}

// The name under which the save now is: a file that cannot be moved stays the account's under its old one.
std::string MoveSave(const std::string& oldName, const std::string& newName, const std::string& externalId,
                     const std::string& userType) {
    // The caller has already relinked the account from the old name to the new. If the rename
    // fails, both that and this step are taken back with the names swapped, so that account, push
    // token and file agree again.
    PushTokenSession::AccountRekeyed(oldName, newName);
    if (SnapshotStore::RenameUser(oldName, newName)) return newName;
    base::LogWarning("[SettingsView] the save could not be moved to {} and stays at {}", newName, oldName);
    AppMetaStore::RelinkAccount(newName, externalId, userType, oldName);
    PushTokenSession::AccountRekeyed(newName, oldName);
    return oldName;
}

// From now on the provider's sign-in finds the guest's save on this device.
void RekeyLocalIdentity(const LoginIdentity& identity) {
    const std::string userType = UserTypeOf(identity.kind);
    const std::string& externalId = identity.externalId;
    // The account is looked up by the provider's id, so without one the save stays where it is.
    // The link on the back end stands all the same.
    if (!identity.hasProviderId || externalId.empty()) {
        return base::LogWarning("[SettingsView] QVT-5662 relink skipped — empty externalId for {}", userType);
    }
    const std::string oldName = SnapshotStore::OpenDbName();
    if (oldName.empty()) return base::LogWarning("[SettingsView] QVT-5662 relink skipped — no open guest store");

    const std::string newName = SchemaBootstrap::ResolveDbName(userType);
    try {
        // Comes before the file is touched, because it throws if the identity is taken. At that
        // point the save has not moved, and giving up needs no repair.
        AppMetaStore::RelinkAccount(oldName, externalId, userType, newName);
    } catch (const std::exception& error) {  // that identity has an account on this device already
        return base::LogWarning("[SettingsView] relink skipped: {}", error.what());
    }
    // Use this name from here on, not newName: after a failed rename it is still the old one.
    const std::string dbName = MoveSave(oldName, newName, externalId, userType);
    SnapshotStore::OpenForUser(dbName);
    const auto account = AppMetaStore::Resolve(externalId, userType);
    // The active user is switched when the account resolves to a user id; otherwise the setting is
    // left as it was.
    if (account && !account->UserId.empty()) AppMetaStore::SetActiveUser(WriteKind::Aside, account->UserId, dbName);
    PushNow();
    base::Log("[SettingsView] QVT-5662 relinked local identity → {} externalId={} dbName={}", userType, externalId,
              dbName);
}

void AdoptNickName(const std::string& nickName) {
    if (nickName.empty()) return;
    MenuSignals::NickName.Send(nickName);
    EconomyApplier::ApplyNickName(nickName);
    // With the back end in charge, the name is not written to the device's own store.
    if (!IsOffline()) return;
    // The name that the provider brings with a link the back end has made: refused by the disk, the link stands, and
    // the refusal is told as a write aside.
    Tolerate("[SettingsView] the linked account's nickname could not be kept: ", [&] {
        SnapshotStore::MutateUserInfo(WriteKind::Aside, [&](UserInfoLocal& row) { row.NickName = nickName; });
    });
    PushNow();
}

void Post(const LoginIdentity& identity, Action onLinked) {
    const LoginType provider = identity.kind;
    const LoginRequest request{
        .deviceId = APIUtils::GetDeviceId(),
        .type = provider,
        .data = identity.data,
        .firebase_token = provider == LoginType::FACEBOOK ? std::nullopt : std::optional<std::string>(""),
        .appVersion = platform::VersionCode::GetVersionCode()};
    // The request belongs to the whole run, not to a screen, so the reply is handled even after
    // the settings have closed. The lambdas hold copies for the same reason.
    APIUtils::PostAPI<LinkLoginResponse>(
        Owner::WholeRun(), request, APIConfig::Instance()->GetURI(RequestString::LINK_ACCOUNT),
        [identity, onLinked](LinkLoginResponse reply) {
            if (!reply.success) return Tell(Tr("ALREADY_LINKED_ACCOUNT_NOTICE"));
            SavedLogin::Save(identity.kind);
            // Must come before the nickname is adopted: this reopens the store under its final
            // name, and AdoptNickName then writes to the store that is open.
            if (IsOffline()) RekeyLocalIdentity(identity);
            AdoptNickName(NickNameOf(identity));
            onLinked();
            Tell(Tr("LINK_SUCCESS", LinkProviderName(identity.kind)));
        },
        [provider] {
            Tell(IsOffline() ? Tr("SERVER_NO_RESPONSE") : std::string(base::EnumName(provider)) + Tr("LOGIN_TIME_OUT"));
        },
        [provider](ErrorResponse error) {
            // Outside offline mode every error is told as an account already linked. In offline
            // mode that needs the exact code LINKED_ACCOUNT_EXISTED, and the rest count as no
            // response.
            if (!IsOffline()) return Tell(Tr("ALREADY_LINKED_ACCOUNT_NOTICE"));
            if (error.error != "LINKED_ACCOUNT_EXISTED") return Tell(Tr("SERVER_NO_RESPONSE"));
            Tell(Tr("LINK_FAILED_ACCOUNT_IN_USE", LinkProviderName(provider)));
        });
}

void OnProviderFailed(LoginType provider, Action onLinked) {
    // In offline mode, and for Google in either mode, a failure at the provider ends the attempt
    // with a message.
    if (IsOffline() || provider == LoginType::GOOGLE)
        return Tell(Tr("PROVIDER_NO_RESPONSE", ProviderDisplayName(provider)));
    if (provider == LoginType::GOOGLE_PLAY_SERVICE) base::LogError("Login Play Service Failed");
    // The identity posted holds the kind and nothing from the provider.
    if (provider == LoginType::GAME_CENTER) Post({.kind = provider}, onLinked);  // the back end has the last word
}

}  // namespace

void Link(LoginType provider, Ref<IdentityProviders> providers, Action onLinked) {
    // What cannot work here is said before anything is tried: a sign-in service this machine lacks, a server there is
    // none of.
    if (!IdentityProviders::IsOnThisDevice(provider))
        return Tell(Tr("SIGN_IN_NOT_ON_DEVICE", ProviderDisplayName(provider)));
    if (!BackEnd::IsSet()) return Tell(Tr("LINK_NEEDS_SERVER"));
    // Asked in offline mode alone, where the game can be running without a network.
    if (IsOffline() && !platform::Device().isNetworkReachable) return Tell(Tr("NETWORK_REQUIRED"));
    GuestOnlineGate::EnsureToken([=] {
        // The providers may have gone while the token was being fetched; the attempt then ends
        // without a message.
        if (!providers) return;
        providers->Acquire(
            provider, [=](const LoginIdentity& identity) { Post(identity, onLinked); },
            [=] { OnProviderFailed(provider, onLinked); });
    });
}

}  // namespace game::AccountLinking
