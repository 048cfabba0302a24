#include "backend/login/account_sign_in.h"

#include <filesystem>

#include "backend/client/api_utils.h"
#include "backend/exchange/user_state_records.h"
#include "backend/login/login_identity.h"
#include "backend/login/login_language.h"
#include "backend/login/saved_login.h"
#include "backend/push/push_scheduler.h"
#include "backend/push/referral_session.h"
#include "backend/push/user_state_appliers.h"
#include "backend/session/shop_config_login_intake.h"
#include "backend/session/token_adoption.h"
#include "base/calendar.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/tutorials/tutorial_progress_bootstrap.h"
#include "offline/levels/level_completion_repair_service.h"
#include "offline/rewards/daily_checkin_service.h"
#include "offline/save/save_loading.h"
#include "store/device/app_meta_store.h"
#include "store/schema/schema_bootstrap.h"
#include "store/sql/sql_connection.h"
#include "store/user/save_copies.h"
#include "store/user/snapshot_store.h"
#include "telemetry/analytics_manager.h"
#include "telemetry/push/logic/push_token_text.h"
#include "telemetry/push/push_token_session.h"

namespace game {
namespace {

bool IsAnotherSaveOpen(const UserAccountRow& account) {
    return SnapshotStore::IsOpen() && SnapshotStore::OpenDbName() != account.DbName;
}

// What the previous player has not yet sent must leave under that player's token.
void FlushPreviousAccount() {
    base::Log("[LoginView/v2] step4a user-switch detected — flushing+closing previous {}", SnapshotStore::OpenDbName());
    if (auto* push = PushScheduler::Instance()) push->ForceFlush();
    APIUtils::ResetApiToken();
}

// One of the sign-in's own records on the device. The player's sign-in that the disk refuses it is given up, told as
// not saved, and the same button tries again; the launch's goes on without it, the disk's notice telling of a write
// aside, which loses nothing done: the next sign-in writes it again.
void RecordForTheSignIn(WriteKind cause, const std::function<void()>& write) {
    try {
        write();
    } catch (const StoreError& error) {
        if (cause == WriteKind::PlayersAction || !error.trouble) throw;
        base::LogWarning("[LoginView/v2] the launch's sign-in goes on without a record the disk refused: {}",
                         error.what());
    }
}

// Whom the device's session names: the back end's user, when its answer says; else the account's, as last heard, or
// the id that it signs in with. Never nobody, which would sign the device out of the garden being opened.
std::string SessionUserOf(const UserAccountRow& account, const std::string& backEndUser) {
    if (!backEndUser.empty()) return backEndUser;
    return account.UserId.empty() ? account.ExternalId : account.UserId;
}

void OpenSave(WriteKind cause, const UserAccountRow& account, const std::string& userId,
              const std::shared_ptr<ShopConfigDto>& shopConfig) {
    if (IsAnotherSaveOpen(account)) SnapshotStore::Close();
    try {
        SnapshotStore::OpenForUser(account.DbName, account.SaveMade != 0);
    } catch (const MadeByNewerVersion&) {
        throw;
    } catch (const SaveCopies::CopyUnreadable&) {
        throw;
    } catch (const StoreError& error) {
        if (error.trouble) throw;  // the disk's, told as the disk's: a save it would not take is no damaged one
        throw SaveUnreadable(error.what());
    }
    RecordForTheSignIn(cause, [&] { AppMetaStore::SetActiveUser(cause, userId, account.DbName); });
    ReferralSessionReset::ClearForNewLoginSession();
    ShopConfigLoginIntake::BeginLoginSession();
    ShopConfigLoginIntake::TakeIn(shopConfig, std::nullopt);
    PushScheduler::EnsureInstance();
}

// Once the save is there to stay, its garden with it: an account whose sign-in was given up before then, or whose new
// save gave way to a back end's copy that could not be stored, has a save still to make, and none lost.
void RecordSaveMade(WriteKind cause, const UserAccountRow& account) {
    if (!account.SaveMade) RecordForTheSignIn(cause, [&] { AppMetaStore::MarkSaveMade(cause, account.DbName); });
}

void RecordSession(const AccountSignIn& who, const LoginV2Response& answer, bool isNewAccount) {
    TokenAdoption::Record(answer, who.externalId, UserTypeOf(who.kind));
    base::Log("[LoginView/v2] step1 token cached (len={})", answer.Token.size());
    base::Log("[LoginView/v2] step2 featureFlags applied={}", answer.FeatureFlags != nullptr);
    const UserAccountRow row = AppMetaStore::Resolve(who.externalId, UserTypeOf(who.kind)).value();
    base::Log(
        "[LoginView/v2] step3 user_account written newAccount={} dbName={} verifyUserId={} verifyTokenCached={} "
        "verifyTokenObtainedAt={} verifyLastLoginDate={}",
        isNewAccount, row.DbName, row.UserId, !row.CachedToken.empty(), row.TokenObtainedAt.value_or(0),
        row.LastLoginDate.value_or(0));
}

void StampThisDevice() {
    SnapshotStore::UpdateSnapshotMeta([](auto& meta) { meta.LastUpdateByDeviceId = APIUtils::GetDeviceId(); });
}

// A snapshot that cannot be stored ends the sign-in. Left open, the save that it was to replace would be pushed over
// it; and a new, empty one would win the next time.
void TakeSnapshot(WriteKind cause, const UserStateSnapshotResponse& snapshot, bool saveExisted) {
    try {
        UserStateAppliers::ApplySnapshotResponse(cause, snapshot);
    } catch (const std::exception&) {
        const std::string dbName = SnapshotStore::OpenDbName();
        APIUtils::ResetApiToken();
        AppMetaStore::ClearCachedTokenByDbName(dbName);
        saveExisted ? SnapshotStore::Close() : SnapshotStore::WipeUser(dbName);
        throw;
    }
    StampThisDevice();
}

// A garden begun anew or brought back from its copy after a loss, in this launch or an earlier one, that the back end's
// copy has not been seen for.
bool IsUnweighedGarden() {
    return SaveCopies::AwaitsBackEndCopy(SnapshotStore::OpenDbName());
}

// A copy from the back end that is empty, or holds none of the player's balances (no section of them, or one with
// every balance at nothing, not even a starter garden's tower slots), is no garden: put in place of one, it would
// leave a garden with nothing.
bool HoldsAGarden(const UserStateSnapshotResponse& snapshot) {
    return snapshot.SnapshotJson && snapshot.SnapshotJson->UserProperty &&
           base::ToJson(*snapshot.SnapshotJson->UserProperty) != base::ToJson(UserPropertyDto{});
}

// Whether a copy holds more than a new garden, whose gifts are all it has: any of the player's balances, or any row of
// what a garden is played with (towers, power-ups, missions, pots, levels done, mini-games, board rewards, slot
// rewards). One that holds any of them is a player's garden, though it came without its balances or with every one at
// nothing, and a new garden on the device, made on this sign-in or begun after a loss, gives way to it.
bool HoldsMoreThanANewGarden(const UserStateSnapshotResponse& snapshot) {
    if (HoldsAGarden(snapshot)) return true;
    if (!snapshot.SnapshotJson) return false;
    const UserStateSectionsPull& copy = *snapshot.SnapshotJson;
    return !(copy.Towers.Normal.empty() && copy.Towers.Rent.empty() && copy.Powerups.empty() &&
             copy.Missions.Daily.empty() && copy.Missions.Achievement.empty() && copy.AlchemyPots.empty() &&
             copy.LevelCompleted.empty() && copy.MiniGames.empty() && copy.LeaderboardCollected.empty() &&
             copy.SlotRewards.empty());
}

std::optional<std::int64_t> WrittenAt(const UserStateSnapshotResponse& snapshot) {
    const auto written = base::ParseTime(snapshot.UpdatedAt.empty() ? snapshot.ClientUpdatedAt : snapshot.UpdatedAt);
    return written ? std::optional(base::ToUnixMs(*written)) : std::nullopt;
}

// The back end's copy is at a version below the one that the save last heard of from the back end: the back end has
// gone back, and what it lacks is only on this device.
bool IsBehindTheSave(const UserStateSnapshotResponse& snapshot) {
    return snapshot.CurrentVersion < SnapshotStore::LoadSnapshotMeta().CurrentVersion;
}

// The versions that the save heard of are those of the account of the back end's that it last signed in to: one made
// anew since (its old one deleted on another device) counts its own from the start.
bool IsTheSavesAccount(const UserAccountRow& account, const LoginV2Response& answer) {
    return account.UserId.empty() || account.UserId == answer.UserCode;
}

// A garden brought back holds all that the back end had at its copy's version, and what was played since: a copy of the
// back end's that has taken no push since then is none newer, whoever wrote it.
bool IsNoNewerThanTheGardenBroughtBack(const UserStateSnapshotResponse& snapshot, bool cameBack) {
    return cameBack && snapshot.CurrentVersion <= SnapshotStore::LoadSnapshotMeta().CurrentVersion;
}

// A damaged or lost save that came back from its last good copy may be behind the back end's copy, which is played
// then, but only when the back end has taken a push since the copy's last (its version is above the copy's): an
// older copy of the back end's never replaces the only one of a newer garden. It is newer then when the copy had sent
// the back end all it held (as this launch's recovery tells), or the back end's was written after the copy was taken;
// on the version alone for a copy whose date says nothing, or a back end's copy dated later than the clock. With no
// copy on the device, any garden that the back end has is newer than a new garden, however long that has been played.
bool BackEndCopyIsNewer(const UserStateSnapshotResponse& snapshot) {
    const SaveCopies::Recovery* recovery = SaveCopies::PendingRecovery();
    const bool unweighed = IsUnweighedGarden();
    if ((!recovery && !unweighed) || SnapshotSentinel::IsServerSeedOnly(snapshot.LastUpdateByDeviceId)) return false;
    const std::string& dbName = SnapshotStore::OpenDbName();
    const std::optional<std::int64_t> copyTakenAt =
        unweighed ? SaveCopies::AwaitedCopyTakenAt(dbName) : recovery->copyTakenAt;
    const bool undated = unweighed ? SaveCopies::AwaitedCopyIsUndated(dbName) : recovery->copyUndated;
    if (!copyTakenAt && !undated) return HoldsMoreThanANewGarden(snapshot);
    if (!HoldsAGarden(snapshot)) return false;
    if (snapshot.CurrentVersion <= SnapshotStore::LoadSnapshotMeta().CurrentVersion) return false;
    if (undated || (recovery && recovery->copyTakenAt && !SnapshotStore::IsDirty())) return true;
    const std::optional<std::int64_t> written = WrittenAt(snapshot);
    return written && (*written > base::UnixNowMs() || *written > *copyTakenAt);
}

// A garden kept over a back end's copy that is behind it goes to the back end with the next push, as a change does,
// though nothing has changed here since the back end last took it.
void SendOverAnOlderCopy(const UserStateSnapshotResponse& snapshot) {
    if (!IsBehindTheSave(snapshot) || SnapshotStore::IsDirty()) return;
    SnapshotStore::WriteInTx(WriteKind::Aside, [] {});  // the save's bookkeeping with the back end
    base::LogWarning("[LoginView/v2] the back end's copy (version {}) is behind the save, which goes to it",
                     snapshot.CurrentVersion);
}

// The player is told that the garden comes back as the back end last had it, by the back end's clock, and never as of
// a time that has yet to come.
void NoteBackEndCopy(const UserStateSnapshotResponse& snapshot) {
    // A notice still due from an earlier launch goes on telling what went aside then.
    if (!SaveCopies::PendingRecovery()) {
        if (auto due = SaveCopies::TakeNoticeDue(SnapshotStore::OpenDbName())) SaveCopies::RecoveryToTell() = *due;
    }
    SaveCopies::Recovery& recovery = SaveCopies::RecoveryToTell();
    const std::int64_t now = base::UnixNowMs();
    recovery.copyTakenAt = std::min(WrittenAt(snapshot).value_or(now), now);
    recovery.copyUndated = false;
    SaveCopies::Tell(SnapshotStore::OpenDbName(), recovery);
    base::LogWarning("[LoginView/v2] the save was replaced by the back end's copy, which is newer");
}

// Whether the save holds the player's garden: it was there, or came back from its last good copy.
bool SaveHoldsAGarden(bool fileExisted) {
    const SaveCopies::Recovery* recovery = SaveCopies::PendingRecovery();
    return recovery ? recovery->copyTakenAt.has_value() : fileExisted;
}

// The save wins unless it is new here, another device has played the account since (so the back end's copy is not
// behind the save), or it came back from a copy older than the back end's; never to a copy that holds no garden.
void SettleSnapshot(WriteKind cause, const UserStateSnapshotResponse& snapshot, bool saveExisted, bool isNewAccount,
                    bool sameAccount) {
    const std::string& writer = snapshot.LastUpdateByDeviceId;
    const bool seedOnly = SnapshotSentinel::IsServerSeedOnly(writer);
    // A garden kept here holds its own against a copy with no balances; a new one only against a copy with nothing.
    const bool noGarden =
        snapshot.SnapshotJson && !(saveExisted ? HoldsAGarden(snapshot) : HoldsMoreThanANewGarden(snapshot));
    const bool backEndIsNewer = BackEndCopyIsNewer(snapshot);
    const bool cameBack = SaveCopies::PendingRecovery() || IsUnweighedGarden();
    // A new save holds its new garden, whose gifts are given once, as it is made: a copy with nothing of a garden never
    // takes its place either.
    const bool keepLocal =
        (noGarden || (saveExisted && (seedOnly || writer == APIUtils::GetDeviceId() ||
                                      (sameAccount && (IsBehindTheSave(snapshot) ||
                                                       IsNoNewerThanTheGardenBroughtBack(snapshot, cameBack)))))) &&
        !backEndIsNewer;
    if (keepLocal) {
        if (sameAccount) SendOverAnOlderCopy(snapshot);
        UserStateAppliers::ApplyIapReplayOnly(snapshot);
    } else {
        TakeSnapshot(cause, snapshot, saveExisted);
        // The garden brought back, told of as its copy was, is the back end's now, which is told instead.
        if (backEndIsNewer || (saveExisted && cameBack)) NoteBackEndCopy(snapshot);
    }
    base::Log(
        "[LoginView/v2] step5 {} (serverDevice={} myDeviceId={} serverSeedOnly={} localFileExisted={} wasCreated={}) "
        "currentVersion={} towers={} powerups={} missions={} appliedIaps={}",
        keepLocal ? "preserve-local → IAP-replay-only" : "take-server", writer,
        PushTokenRedaction::Tail(APIUtils::GetDeviceId()), seedOnly, saveExisted, isNewAccount,
        SnapshotStore::LoadSnapshotMeta().CurrentVersion, SnapshotStore::ReadAll<UserTowerLocal>().size(),
        SnapshotStore::ReadAll<UserPowerupLocal>().size(), SnapshotStore::ReadAll<UserMissionLocal>().size(),
        SnapshotStore::ReadAppliedIapTxIds().size());
}

// Without the back end's copy, the device's goes on; false then.
bool TakeBackEndCopy(WriteKind cause, const UserStateSnapshotResponse& snapshot) {
    try {
        UserStateAppliers::ApplySnapshotResponse(cause, snapshot);
        StampThisDevice();
        NoteBackEndCopy(snapshot);
        return true;
    } catch (const std::exception& error) {
        base::LogError("[LoginView/v2] the back end's copy of the damaged save could not be stored: {}", error.what());
        return false;
    }
}

// An answer tells what the back end holds when it brings its copy, or a session whose answer would have brought one;
// one with neither (an empty reply) tells nothing, and the token stored from before would push the garden over a copy
// that may be newer.
bool TellsWhatTheBackEndHolds(const LoginV2Response& answer) {
    return answer.Snapshot || !answer.Token.empty();
}

// What the back end answered is what it holds: a garden begun anew or brought back goes to it from now on, unless its
// copy, which would have replaced the garden, could not be stored.
void WeighAgainstBackEndCopy(WriteKind cause, const LoginV2Response& answer) {
    if (!TellsWhatTheBackEndHolds(answer)) return;
    if (answer.Snapshot && BackEndCopyIsNewer(*answer.Snapshot)) {
        if (!TakeBackEndCopy(cause, *answer.Snapshot)) return;
    } else if (answer.Snapshot) {
        SendOverAnOlderCopy(*answer.Snapshot);
    }
    SaveCopies::BackEndCopySeen(SnapshotStore::OpenDbName());
}

void KeepSaveAsItIs(bool saveExisted) {
    if (saveExisted) StampThisDevice();
    SnapshotStore::SetAppliedRewardGroupsHydrated(true);
    base::Log("[LoginView/v2] step5 no embedded snapshot — local-only (localFileExisted={} stampedDevice={})",
              saveExisted, saveExisted ? PushTokenRedaction::Tail(APIUtils::GetDeviceId()) : "<none>");
    SaveLoading::HydrateFromStore();
}

void ReportRepairBreadcrumb(const LevelCompletionRepairResult& result) {
    try {
        if (auto* analytics = BrekAnalyticsManager::Instance()) {
            analytics->LogCrashlyticsBreadcrumb(fmt::format(
                "[QVT-5973][LevelCompletionRepair] status={} currentLevel={} levelsPlanned={} levelsRepaired={} "
                "levelsCredited={}",
                base::EnumName(result.Code), result.CurrentLevel, result.LevelsPlanned, result.LevelsRepaired,
                result.LevelsCredited));
        }
    } catch (const std::exception& error) {
        base::LogWarning(
            "[LevelCompletionRepair] Crashlytics breadcrumb failed ({}: {}) — ignored; the repair itself is "
            "unaffected.",
            detail::ClassName(typeid(error)), error.what());
    }
}

void RepairCompletedLevels(std::string_view step) {
    try {
        const auto result = LevelCompletionRepairService::RunAtBoot();
        if (result.WorthABreadcrumb()) ReportRepairBreadcrumb(result);
    } catch (const std::exception& error) {
        base::LogError("[LoginView/v2] {} level-completion backfill FAILED (boot continues) — {}: {}", step,
                       detail::ClassName(typeid(error)), error.what());
    }
}

void EnsureFeatureFlags() {
    if (BrekDataManager::Instance()->GetFeatureFlags()) return;
    BrekDataManager::Instance()->SetFeatureFlags(
        std::make_shared<FeatureFlags>(FeatureFlags{.autoShowAdsResultScreen = true, .enableAdmodAdsPlugin = true}));
}

void RestoreStoredToken(const UserAccountRow& account) {
    const std::string token = AppMetaStore::UnprotectToken(account.CachedToken);
    if (token.empty()) {
        // A token that is still held is another account's.
        APIUtils::ResetApiToken();
        PushScheduler::Instance()->StopTicking();
        return base::Log(
            "[LoginView/v2] offline step4 no cached token — push gate closed; first online launch will mint via "
            "/login/v2");
    }
    APIUtils::UpdateApiToken(token);
    PushScheduler::Instance()->StartTicking();
    base::Log("[LoginView/v2] offline step4 cached token restored — push ticking armed");
}

}  // namespace

void AccountSignIn::WithAnswer(WriteKind cause, const LoginV2Response& answer) const {
    const std::string userType = UserTypeOf(kind);
    base::Log("[LoginView/v2] BEGIN loginType={} externalId={} hasToken={} userCode={} hasSnapshot={} hasFlags={}",
              userType, externalId, !answer.Token.empty(), answer.UserCode, answer.Snapshot.has_value(),
              answer.FeatureFlags != nullptr);

    const auto [account, isNewAccount] = AppMetaStore::ResolveOrCreate(cause, externalId, userType);
    const bool switched = IsAnotherSaveOpen(account);
    if (switched) FlushPreviousAccount();
    const bool sameAccount = IsTheSavesAccount(account, answer);
    RecordSession(*this, answer, isNewAccount);

    std::error_code unknown;  // a folder that refuses a look: the opening tells why
    const bool fileExisted = std::filesystem::exists(SchemaBootstrap::UsersDirPath() / account.DbName, unknown);
    OpenSave(cause, account, SessionUserOf(account, answer.UserCode), answer.ShopConfig);
    const bool saveExisted = SaveHoldsAGarden(fileExisted);
    base::Log(
        "[LoginView/v2] step4 snapshotStore opened dbName={} activeSessionUserId={} resolveActiveDbName={} "
        "pushSchedulerInstance=OK",
        account.DbName, AppMetaStore::GetActiveUserId(), AppMetaStore::ResolveActiveDbName());

    const LoginLanguage language(answer);
    answer.Snapshot ? SettleSnapshot(cause, *answer.Snapshot, saveExisted, isNewAccount, sameAccount)
                    : KeepSaveAsItIs(saveExisted);
    RecordSaveMade(cause, account);
    if (TellsWhatTheBackEndHolds(answer)) SaveCopies::BackEndCopySeen(account.DbName);
    RepairCompletedLevels("step5a");
    language.Settle(autoResumed);

    RunBootstraps(switched);
    BrekAnalyticsManager::Instance()->LogEventLogIn(kind);
    PushTokenSession::Started(account.DbName, answer.UserCode, /*isGuest=*/false, "login_v2:" + userType);
    base::Log("[LoginView/v2] step6 bookkeeping done (KEY_SAVE_LOGIN_BY={}, analytics+push token session dispatched)",
              SavedLogin::Value());

    PushScheduler::Instance()->StartTicking();
    base::Log("[LoginView/v2] step7 PushScheduler ticking started — END login flow");
    ShopConfigLoginIntake::CaptureLoginSnapshot();
    SnapshotStore::KeepGoodCopy();
}

void AccountSignIn::RecordGuestAnswer(WriteKind cause, const LoginV2Response& answer) const {
    base::Log(
        "[LoginView/v2] GUEST token-only success externalId={} hasToken={} userCode={} — NOT applying server snapshot "
        "(local-only)",
        externalId, !answer.Token.empty(), answer.UserCode);
    AppMetaStore::ResolveOrCreate(cause, externalId, UserTypeOf(kind));
    if (!answer.Token.empty()) {
        TokenAdoption::Record(answer, externalId, UserTypeOf(kind));
    } else if (answer.FeatureFlags) {
        BrekDataManager::Instance()->SetFeatureFlags(answer.FeatureFlags);
    }
}

void AccountSignIn::ReplayGuestRewards(const LoginV2Response& answer) {
    if (!SnapshotStore::IsOpen()) return;
    if (answer.Snapshot) {
        UserStateAppliers::ApplyPendingRewardReplayOnly(*answer.Snapshot);
    } else {
        SnapshotStore::SetAppliedRewardGroupsHydrated(true);
    }
    base::Log("[LoginView/v2] GUEST pending-reward replay done (hadSnapshot={} hydrated={})",
              answer.Snapshot.has_value(), SnapshotStore::AppliedRewardGroupsHydrated());
}

bool AccountSignIn::CanPlayFromDevice() const {
    return kind == LoginType::GUEST || AppMetaStore::Resolve(externalId, UserTypeOf(kind));
}

std::function<void()> AccountSignIn::FromDevice(WriteKind cause, const LoginV2Response* answer) const {
    const bool backEndAnswered = answer != nullptr;
    const bool isGuest = kind == LoginType::GUEST;
    const auto [account, isNewAccount] = AppMetaStore::ResolveOrCreate(cause, externalId, UserTypeOf(kind));
    base::Log(
        "[LoginView/v2] offline step1 user_account resolved isGuest={} newAccount={} dbName={} cachedTokenPresent={}",
        isGuest, isNewAccount, account.DbName, !account.CachedToken.empty());

    const bool switched = IsAnotherSaveOpen(account);
    OpenSave(cause, account, SessionUserOf(account, {}), answer ? answer->ShopConfig : nullptr);
    if (answer) WeighAgainstBackEndCopy(cause, *answer);
    RecordSaveMade(cause, account);
    LoginLanguage::KeepSpokenOverTheCopy();
    return [signIn = *this, account, switched, isGuest, backEndAnswered] {
        EnsureFeatureFlags();
        RepairCompletedLevels("offline");
        SaveLoading::HydrateFromStore();
        base::Log("[LoginView/v2] offline step2-3 snapshotStore opened + hydrated isGuest={} dbName={}", isGuest,
                  account.DbName);

        RestoreStoredToken(account);
        const std::string road = !isGuest ? "cached_resume" : backEndAnswered ? "guest_online" : "offline_fallback";
        PushTokenSession::Started(account.DbName, account.UserCode, isGuest, road + ":" + account.UserType);
        signIn.RunBootstraps(switched);
        ShopConfigLoginIntake::CaptureLoginSnapshot();
        SnapshotStore::KeepGoodCopy();
    };
}

void AccountSignIn::RunBootstraps(bool switched) const {
    ReferralInstallReferrerFlow::RunOnce();
    TutorialProgressBootstrap::RunAtLogin(/*mayBeAnotherAccount=*/switched || enteredManually);
    if (const auto settled = DailyCheckinBootstrap::RunAtLogin()) EconomyApplier::Apply(*settled);
    SavedLogin::Save(kind);
}

std::optional<AccountSignIn> AccountSignIn::LastProviderAccount() {
    const std::optional<UserAccountRow> account = AppMetaStore::GetActiveAccount();
    if (!account || account->ExternalId.empty()) return std::nullopt;
    const std::optional<LoginType> kind = base::ParseEnum<LoginType>(account->UserType);
    if (!kind || kind == LoginType::GUEST) return std::nullopt;
    base::Log("[LoginView] QVT-5650 auto-relogin from cached account (no SDK) userType={} dbName={}", account->UserType,
              account->DbName);
    return AccountSignIn{.kind = *kind, .externalId = account->ExternalId};
}

}  // namespace game
