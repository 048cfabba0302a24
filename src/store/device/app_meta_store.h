// The device-wide database, which outlives accounts: who has signed in here, who is signed in now, and the small
// facts that belong to the device. It opens itself at the first call. An empty text stands for "none" throughout.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "base/written.h"
#include "store/device/device_rows.h"

namespace game {

class SqlConnection;

namespace AppMetaStore {

SqlConnection& Open();
void Close();
bool IsOpen();
// Every write of the device's records says what it is to the player (base::WriteKind). Most are asides: they follow
// what the player did (a back end's token, the Meta events of a kept action, a reminder's day) or were never asked for,
// and a disk that refuses them loses nothing done. The sign-in's own records (the account it makes, its mark that the
// save was made, the active session) are told as what made that sign-in, and are handed its kind.
void WriteAside(const std::function<void()>& work);

// Accounts. These throw when the database fails.

struct ResolvedAccount {
    UserAccountRow row;
    bool created = false;
};

std::optional<UserAccountRow> Resolve(const std::string& externalId, const std::string& userType);
// A new account gets a database name; its file is made when the snapshot store first opens it, and the account's
// `SaveMade` says so from then on (MarkSaveMade): a save that the row says was made is lost when it is missing, and one
// that it does not was never made.
ResolvedAccount ResolveOrCreate(base::WriteKind kind, const std::string& externalId, const std::string& userType);
void MarkSaveMade(base::WriteKind kind, const std::string& dbName);
// Overwrites every one of these, the empty ones too. `token` is the plain session token.
void UpdateAfterLogin(const std::string& externalId, const std::string& userType, const std::string& token,
                      const std::string& userId, const std::string& userCode, const std::string& nickName,
                      const std::string& avatarName);
std::vector<UserAccountRow> GetAccounts();
std::vector<std::string> ListAllDbNames();
void ClearCachedToken(const std::string& externalId, const std::string& userType);
void ClearCachedTokenByDbName(const std::string& dbName);
void RemoveAccount(const std::string& externalId, const std::string& userType);
void RemoveAccountByDbName(const std::string& dbName);
// The deletion of the account that plays `dbName`, decided in one write before any of its files goes: the account is
// forgotten, the device signed out, and the save recorded as being deleted until SaveDeleted. Refused, nothing of it
// is done. An empty name only signs the device out.
void DecideDeletion(base::WriteKind kind, const std::string& dbName);
std::vector<std::string> SavesBeingDeleted();
void SaveDeleted(const std::string& dbName);  // once its files are gone; as an aside
void WipeAllAccounts();
// Turns a guest's row into a provider's. The caller renames the file; should that fail, a second call with the same
// identity puts the old database name back.
void RelinkAccount(const std::string& oldDbName, const std::string& newExternalId, const std::string& newUserType,
                   const std::string& newDbName);

// Tokens at rest. A token whose key was lost unprotects to none.
std::string ProtectToken(const std::string& token);
std::string UnprotectToken(const std::string& stored);

// The active session.

std::string GetActiveUserId();
// Told as the kind given: the player's sign-in or sign-out, or a write aside. `dbName` is the save of the account
// signed in.
void SetActiveUser(base::WriteKind kind, const std::string& userId, const std::string& dbName);
// Signs the device out: no one is signed in at the next launch.
void ClearActiveUser(base::WriteKind kind);
// The row of the save that the session names; for a session of an older build, the row with the active user id or,
// for a guest who never reached the back end, with that external id.
std::optional<UserAccountRow> GetActiveAccount();
std::string ResolveActiveDbName();
// The external ids of the guests known here, the active one first and then the one signed in last. None, without
// making the database, where there is none.
std::vector<std::string> KnownGuestIds();

// Referral markers of the active account; without one, reads give the default and writes do nothing.
// The referred flag and the prompt state log a failure, the others throw it.

std::string GetOwnReferralCode();
void SetOwnReferralCode(const std::string& code);
bool GetIsReferred();
void SetIsReferred(bool isReferred);
StreakInviteState GetStreakState();
void SetStreakState(const StreakInviteState& state);
ReferralFtueRow GetReferralFtueState();
void SetReferralFtueState(const ReferralFtueRow& state);

// Facts of the device. These throw when the database fails.

InstallReferrerState GetInstallReferrerState();
void MarkInstallReferrerConsumed();
int IncrementInstallReferrerAttempts();
std::string GetPreviousEnvBuild();
void SetPreviousEnvBuild(const std::string& envBuild);
bool GetFirebaseRemoteConfigFlag(const std::string& key);
void SetFirebaseRemoteConfigFlag(const std::string& key, int value);
void UpsertFirebaseRemoteConfigFlags(const std::map<std::string, bool>& flags);
std::string GetPushScheduledDate();
void SetPushScheduledDate(const std::string& utcDate);  // stores nothing before the first sign-in

// The outbox of Meta app events, and the test-device answer. These log a failure and never throw.

inline constexpr int MetaDeviceStatusNotTest = 1;
inline constexpr int MetaDeviceStatusTest = 2;

bool EnqueueMetaEvent(const MetaOutboxRow& row);  // false when its one-time key is already queued
std::optional<MetaOutboxRow> PeekMetaEventHead();
bool DeleteMetaEvent(std::int64_t seq);
int BumpMetaEventAttempts(std::int64_t seq);  // the new count; -1 without such a row
int DeleteAllMetaEvents();
int PruneMetaEvents(std::int64_t nowMs);
int CountMetaEvents();
bool IsMetaOneTimeSent(const std::string& key);
void MarkMetaOneTimeSent(const std::string& key, std::int64_t atMs);
bool CompleteMetaEventSend(std::int64_t seq, const std::string& oneTimeKey, std::int64_t atMs);
void RekeyMetaOneTimeAccount(const std::string& oldDbName, const std::string& newDbName);
int GetMetaDeviceTestStatus(const std::string& env);
void SetMetaDeviceTestStatus(const std::string& env, int status, std::int64_t atMs);  // a test device stays one

// The store orders that the back end has settled for good, credited or refused, by their store transaction: one that
// the store delivers again (its confirmation was lost) is not sent or shown again. These log a failure and never
// throw; an order whose mark cannot be read counts as not settled, and goes to the back end again.

bool IsStoreOrderSettled(const std::string& transactionId);
void MarkStoreOrderSettled(const std::string& transactionId, std::int64_t atMs);

// The push token's records are in app_meta_push_token_store.h.

}  // namespace AppMetaStore

}  // namespace game
