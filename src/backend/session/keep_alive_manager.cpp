/*
 * Pings the back end while the game is online and ends the session when a reply says it no longer
 * holds. CheckingAlive starts the repeating job, OnKeepAlive sends each request, and OnKicked
 * shows a message whose callback stops the job and logs out. OnLogOut then clears the login and
 * player data and asks for a reload.
 */
#include "backend/session/keep_alive_manager.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/login/providers/identity_providers.h"
#include "backend/login/saved_login.h"
#include "base/log.h"
#include "core/audio/audio_manager.h"
#include "core/player/cool_down_manager.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "core/text/texts.h"
#include "core/units/unit_config_manager.h"
#include "engine/scene/register.h"
#include "store/user/snapshot_store.h"
#include "telemetry/push/push_token_session.h"
#include "ui/messages.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

constexpr float kFirstPingSeconds = 1;
constexpr float kPingSeconds = 60;

using KeepAliveResponse = SuccessResponse;

}  // namespace

REGISTER_COMPONENT(BrekKeepAliveManager);

void BrekKeepAliveManager::CheckingAlive() {
    if (BrekOfflineModeGate::IsEnabled()) {
        return base::Log("[BrekKeepAliveManager] CheckingAlive skipped — offline mode gate ON.");
    }
    // Stops an earlier job, so that calling this twice does not double the pings.
    StopCheckingAlive();
    _pings = Repeat(kFirstPingSeconds, kPingSeconds, [this] { OnKeepAlive(); });
}

void BrekKeepAliveManager::OnKeepAlive() {
    // The mode can change between pings, so each one checks it and ends the job when offline mode
    // is on.
    if (BrekOfflineModeGate::IsEnabled()) return StopCheckingAlive();
    APIUtils::GetAPI<KeepAliveResponse>(
        this, nullptr, APIConfig::Instance()->GetURI(RequestString::POST_CHECK_KEEP_ALIVE),
        [this](KeepAliveResponse reply) {
            // Only a reply with success false signs the player out. A time-out does nothing and an
            // error reply is only logged, so a poor connection does not end the session.
            if (!reply.success) OnKicked();
        },
        {}, [](const ErrorResponse& error) { base::LogError("Error: {}", error.error); });
}

void BrekKeepAliveManager::OnKicked() {
    const auto signOut = [this] {
        StopCheckingAlive();
        OnLogOut();
    };
    BrekPopupManager::Instance()->ShowMessage(Tr("ERROR"), Tr("ACCOUNT_LOGGED"), BrekConstant::ButtonMessage::Ok, {},
                                              false, base::Owned(this, signOut));
}

// Does not stop the pings itself; OnKicked does so beforehand.
void BrekKeepAliveManager::OnLogOut() {
    // Works from the saved login, so it comes before MarkLoggedOut.
    IdentityProviders::SignOutOfSaved();
    BrekAudioManager::Instance()->StopMusic();
    PushTokenSession::LoggingOut(SnapshotStore::OpenDbName(), "keepalive_kick");
    APIUtils::ResetApiToken();
    if (auto* energy = BrekCoolDownManager::Instance()) energy->ForceStopCoolDownEnergy();
    SavedLogin::MarkLoggedOut();
    BrekDataManager::Instance()->InitData();
    if (auto* units = BrekUnitConfigManager::Instance()) {
        units->CloneTowersAndPowerUpsConfig();
        units->GetDataFromServer();
    }
    // Sent last, so that the reload starts from the cleared login and data.
    Signals::ReloadGame.Send();
}

}  // namespace game
