/*
 * Ends the signed-in session by log-out or by deletion, each taking a different course when
 * BrekOfflineModeGate is on. With it on, the decision is first written through AppMetaStore, and a
 * refused write stops the rest; with it off, a deletion waits for the back end's confirmation.
 * Once past that point, both drop the API token, the saved login and the player's data in memory,
 * and end by sending a signal: Logout, or ReloadGame after a deletion. FinishDeletions takes its
 * work from the stored list and not from arguments, so the same code serves a deletion just
 * decided and one left over.
 */
#include "boot/account/account_exit.h"

#include <filesystem>

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/client/request_string.h"
#include "backend/login/providers/identity_providers.h"
#include "backend/login/saved_login.h"
#include "backend/push/push_scheduler.h"
#include "backend/records/account_records.h"
#include "backend/session/guest_online_gate.h"
#include "backend/session/keep_alive_manager.h"
#include "backend/session/shop_config_login_intake.h"
#include "core/audio/audio_manager.h"
#include "core/constants.h"
#include "core/player/cool_down_manager.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "core/saved_values.h"
#include "core/text/texts.h"
#include "core/tutorials/tutorial_track.h"
#include "core/tutorials/tutorial_v2_cache.h"
#include "core/units/unit_config_manager.h"
#include "platform/device.h"
#include "rewards/leaderboard/leaderboard_service.h"
#include "store/device/app_meta_store.h"
#include "store/schema/schema_bootstrap.h"
#include "store/user/save_copies.h"
#include "store/user/snapshot_store.h"
#include "telemetry/analytics_manager.h"
#include "telemetry/push/push_token_session.h"
#include "ui/messages.h"
#include "ui/popups/popup_manager.h"

namespace game::AccountExit {
namespace {

namespace fs = std::filesystem;

void SaveSignedOut() {
    SavedLogin::MarkLoggedOut();
    BrekUtils::SetIntValue(BrekConstant::KEY_SAVE_TOWER_SLOT_REWARD_TO_PLAY_ANIM, 0);
    BrekUtils::SetIntValue(BrekConstant::KEY_SAVE_ALCHEMIST_SLOT_REWARD_TO_PLAY_ANIM, 0);
}

void Report(Analytic event) {
    if (auto* analytics = BrekAnalyticsManager::Instance()) analytics->AnalyticWithCustomKey(event);
}

void StopPushing() {
    if (auto* push = PushScheduler::Instance()) push->StopTicking();
}

void ReloadUnitConfigs() {
    BrekUnitConfigManager* units = BrekUnitConfigManager::Instance();
    if (!units) return;
    units->CloneTowersAndPowerUpsConfig();
    units->GetDataFromServer();
}

void ForgetPlayer() {
    LeaderboardService::ClearRamCache();
    BrekDataManager::Instance()->InitData();
}

// A deletion forgets more than a log-out does: the tutorials and the current user's game cache go
// as well, the cache before InitData sets the data up again.
void ForgetPlayerAndTutorials() {
    TutorialTrack::ClearFallback();
    BrekDataManager::Instance()->ClearCurrentUserGameCache();
    ForgetPlayer();
    TutorialV2Cache::ClearPersisted();
}

// With an empty name there is no cached token to clear, but the rest still runs. The store is
// closed last, after pushing has stopped.
void CloseSave(const std::string& dbName) {
    ShopConfigLoginIntake::EndLoginSession();
    StopPushing();
    if (!dbName.empty()) AppMetaStore::ClearCachedTokenByDbName(dbName);
    SnapshotStore::Close();
}

// The log-out or the deletion that the player tapped, decided by one write before anything of it is done: refused by
// the disk, it is told as not saved (ui/popups/disk_trouble_notice.h), nothing of it has happened, and the same button
// tries again. False then.
bool Decided(const char* action, const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const StoreError& error) {
        // Only a StoreError with `trouble` set turns into false. Any other exception goes on to
        // the caller.
        if (!error.trouble) throw;
        base::LogWarning("[AccountExit] the {} was not saved: {}", action, error.what());
        return false;
    }
}

bool SignOutTheDevice() {
    return Decided("log-out", [] { AppMetaStore::ClearActiveUser(WriteKind::PlayersAction); });
}

void FinishDeletion() {
    APIUtils::ResetApiToken();
    SaveSignedOut();
    Report(Analytic::MM_SETTING_DELETE_ACCOUNT);
}

void WipeAndReload() {
    const std::string dbName = SnapshotStore::OpenDbName();
    // Nothing before this has changed anything, so a refused write leaves the session as it was.
    if (!Decided("deletion", [&] { AppMetaStore::DecideDeletion(WriteKind::PlayersAction, dbName); })) return;
    ShopConfigLoginIntake::EndLoginSession();
    PushTokenSession::AccountDeleted(dbName, "delete_account");
    StopPushing();
    // Reads the list to which DecideDeletion has just added this save, so it goes now, together
    // with any left from earlier deletions.
    FinishDeletions();
    ForgetPlayerAndTutorials();
    FinishDeletion();
    Signals::ReloadGame.Send();
}

// Asks under the loading veil. `settle` runs once, and hears whether the back end confirmed.
void RequestDeletion(std::function<void(bool confirmed)> settle) {
    // The success and the failure callback each hold a copy of this lambda, so the flag is shared
    // through a pointer. Whichever comes first hides the veil and settles; a second answer is
    // dropped.
    const auto settleOnce = [settle, handled = std::make_shared<bool>(false)](bool confirmed) {
        if (std::exchange(*handled, true)) return;
        BrekPopupManager::Instance()->HideLoading();
        settle(confirmed);
    };
    BrekPopupManager::Instance()->ShowLoading();
    APIUtils::DeleteAccount<DeleteResponse>(
        Owner::WholeRun(), APIConfig::Instance()->GetURI(RequestString::DELETEACCOUNT),
        [settleOnce](DeleteResponse reply) { settleOnce(reply.success); }, [settleOnce] { settleOnce(false); });
}

// The back end holds the account, so nothing is deleted until it says so.
void DeleteFromBackEnd() {
    RequestDeletion([](bool confirmed) {
        // A refusal and a failed request both arrive as false, so they show the same message and
        // leave the session untouched.
        if (!confirmed) return BrekPopupManager::Instance()->ShowMessage(Tr("NOTICE"), Tr("SERVER_NO_RESPONSE"));
        PushTokenSession::AccountDeleted(SnapshotStore::OpenDbName(), "delete_account_legacy");
        FinishDeletion();
        ForgetPlayerAndTutorials();
        ReloadUnitConfigs();
        Signals::ReloadGame.Send();
    });
}

// The device holds the account, and forgets it whatever the back end answers.
void DeleteFromDevice() {
    // A guest goes straight to the wipe, with no request and no network check. Any other kind, or
    // no saved kind at all, needs the network for the request.
    if (SavedLogin::Kind() == LoginType::GUEST) return WipeAndReload();
    if (!platform::Device().isNetworkReachable)
        return BrekPopupManager::Instance()->ShowMessage({}, Tr("NETWORK_REQUIRED"));
    GuestOnlineGate::EnsureToken([] { RequestDeletion([](bool) { WipeAndReload(); }); });
}

}  // namespace

void FinishDeletions() {
    std::vector<std::string> saves;
    try {
        saves = AppMetaStore::SavesBeingDeleted();
    } catch (const std::exception& error) {
        // Without the list nothing is wiped in this pass; the decisions stay recorded.
        return base::LogWarning("[AccountExit] the saves being deleted could not be read: {}", error.what());
    }
    for (const std::string& save : saves) {
        SnapshotStore::WipeUser(save);
        std::error_code unknown;
        if (fs::exists(SchemaBootstrap::UserDbPath(save), unknown) || fs::exists(SaveCopies::CopyPath(save), unknown) ||
            unknown) {
            base::LogWarning("[AccountExit] the save {} is not all gone yet: the next launch deletes the rest", save);
            // SaveDeleted is not reached, so this save stays on the list while the loop goes on
            // with the others.
            continue;
        }
        // Caught for each save on its own, so one failed write does not keep the remaining saves
        // from being wiped.
        try {
            AppMetaStore::SaveDeleted(save);
        } catch (const std::exception& error) {
            base::LogWarning("[AccountExit] the save {} is deleted, and left to be recorded so: {}", save,
                             error.what());
        }
    }
}

void LogOut() {
    // Read before SaveSignedOut marks the login as logged out, because the providers need to know
    // which kind to sign out of.
    const std::optional<LoginType> kind = SavedLogin::Kind();
    // With the gate on, this write decides the log-out and must come before every other step. With
    // it off, no write is made here and the log-out goes on at once.
    if (BrekOfflineModeGate::IsEnabled() && !SignOutTheDevice()) return;
    IdentityProviders::SignOutOf(kind);
    BrekAudioManager::Instance()->StopMusic();
    // Taken while the save is still open: CloseSave needs the name further down.
    const std::string dbName = SnapshotStore::OpenDbName();
    PushTokenSession::LoggingOut(dbName, "logout");

    APIUtils::ResetApiToken();
    if (auto* coolDown = BrekCoolDownManager::Instance()) coolDown->ForceStopCoolDownEnergy();
    SaveSignedOut();
    BrekKeepAliveManager::Instance()->StopCheckingAlive();
    Report(Analytic::MM_SETTING_LOGOUT);

    // The store is closed before ForgetPlayer, so InitData resets the player's data with no save
    // open.
    if (BrekOfflineModeGate::IsEnabled()) CloseSave(dbName);
    ForgetPlayer();
    ReloadUnitConfigs();
    Signals::Logout.Send();
}

void DeleteAccount() {
    BrekOfflineModeGate::IsEnabled() ? DeleteFromDevice() : DeleteFromBackEnd();
}

}  // namespace game::AccountExit
