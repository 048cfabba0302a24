// The referral markers of the active account, and the small facts of the device.
#include "base/calendar.h"
#include "base/strings.h"
#include "store/device/app_meta_store.h"
#include "store/logic/tolerate.h"
#include "store/sql/sql_connection.h"

namespace game::AppMetaStore {
namespace {

// Without an active account a blank row stands in, so the getters below return the defaults of a
// fresh account.
UserAccountRow ActiveOrBlankAccount() {
    return GetActiveAccount().value_or(UserAccountRow());
}

// The assignments are pasted into the statement, so they must be fixed text from the code, with
// one placeholder for each value in the same order. The save name goes last, for the WHERE clause.
// Without an active account the call writes nothing and reports nothing.
void UpdateActiveAccount(const std::string& assignments, SqlValues values) {
    const std::string dbName = ResolveActiveDbName();
    if (dbName.empty()) return;
    values.emplace_back(dbName);
    WriteAside([&] { Open().Execute("UPDATE user_account SET " + assignments + " WHERE db_name = ?;", values); });
}

}  // namespace

std::string GetOwnReferralCode() {
    return ActiveOrBlankAccount().ReferralOwnCode;
}

void SetOwnReferralCode(const std::string& code) {
    // A blank code is ignored, so it cannot wipe one that is already stored.
    if (!base::IsBlank(code)) UpdateActiveAccount("referral_own_code = ?", {code});
}

bool GetIsReferred() {
    // A read that fails gives false, the same answer as for a player who was not referred, so
    // callers cannot tell the two apart.
    return TolerateOr(false, "[AppMetaStore] GetIsReferred failed, treating the player as not referred: ", [] {
        return ActiveOrBlankAccount().ReferralReferred != 0;
    });
}

void SetIsReferred(bool isReferred) {
    Tolerate("[AppMetaStore] SetIsReferred failed, the referred flag is not persisted: ",
             [&] { UpdateActiveAccount("referral_referred = ?", {isReferred}); });
}

// A failed read is not caught here, unlike in GetIsReferred, and reaches the caller.
StreakInviteState GetStreakState() {
    const UserAccountRow account = ActiveOrBlankAccount();
    return {account.StreakWin, account.StreakLoss, account.StreakPopupArmed != 0, account.StreakPopupKind};
}

void SetStreakState(const StreakInviteState& state) {
    // Negative counts are stored as zero: a win streak of -2 becomes 0. All four values change in
    // one statement, so the counts and the armed popup stay in step.
    UpdateActiveAccount(
        "streak_win = ?, streak_loss = ?, streak_popup_armed = ?, streak_popup_kind = ?",
        {std::max(state.WinStreak, 0), std::max(state.LossStreak, 0), state.PopupArmed, std::max(state.ArmedKind, 0)});
}

ReferralFtueRow GetReferralFtueState() {
    // A failure gives the blank state, so the player may be shown the prompts again rather than be
    // stopped by an error.
    return TolerateOr(
        ReferralFtueRow(), "[AppMetaStore] GetReferralFtueState failed, treating the player as fresh: ", [] {
            const UserAccountRow account = ActiveOrBlankAccount();
            return ReferralFtueRow{account.ReferralFtueIconTapped != 0, account.ReferralFtueShareTapped != 0,
                                   account.ReferralFtueNudgeAnchorAt};
        });
}

void SetReferralFtueState(const ReferralFtueRow& state) {
    Tolerate("[AppMetaStore] SetReferralFtueState failed, the prompt state is not persisted: ", [&] {
        // A negative anchor time is stored as zero.
        UpdateActiveAccount(
            "referral_ftue_icon_tapped = ?, referral_ftue_share_tapped = ?, referral_ftue_nudge_anchor_at = ?",
            {state.IconTapped, state.ShareTapped, std::max<std::int64_t>(state.NudgeAnchorUnixSeconds, 0)});
    });
}

InstallReferrerState GetInstallReferrerState() {
    return {Open().Scalar("SELECT consumed FROM install_referrer_state WHERE id = 1;").AsInt() != 0,
            Open().Scalar("SELECT attempts FROM install_referrer_state WHERE id = 1;").AsInt()};
}

// Makes the row with no attempts if there is none. An existing row keeps its attempts, as only the
// flag and the time are updated.
void MarkInstallReferrerConsumed() {
    WriteAside([] {
        Open().Execute(
            "INSERT INTO install_referrer_state (id, consumed, attempts, updated_at) VALUES (1, 1, 0, ?) "
            "ON CONFLICT(id) DO UPDATE SET consumed = 1, updated_at = excluded.updated_at;",
            {base::UnixNowMs()});
    });
}

int IncrementInstallReferrerAttempts() {
    WriteAside([] {
        // The first call makes the row with 1 attempt, and later calls raise it to 2, 3 and so on.
        // The consumed flag of an existing row is not touched.
        Open().Execute(
            "INSERT INTO install_referrer_state (id, consumed, attempts, updated_at) VALUES (1, 0, 1, ?) "
            "ON CONFLICT(id) DO UPDATE SET attempts = install_referrer_state.attempts + 1, "
            "updated_at = excluded.updated_at;",
            {base::UnixNowMs()});
    });
    // Read back from the table, so the result includes attempts counted in earlier runs.
    return GetInstallReferrerState().Attempts;
}

std::string GetPreviousEnvBuild() {
    return Open().Scalar("SELECT previous_env_build FROM device_env WHERE id = 1;").AsText();
}

// Keeps one value for the device in the row with id 1, each call replacing the last. An empty
// build is stored as NULL.
void SetPreviousEnvBuild(const std::string& envBuild) {
    WriteAside([&] {
        Open().Execute(
            "INSERT INTO device_env (id, previous_env_build, updated_at) VALUES (1, ?, ?) ON CONFLICT(id) DO UPDATE "
            "SET previous_env_build = excluded.previous_env_build, updated_at = excluded.updated_at;",
            {SqlValue::TextOrNull(envBuild), base::UnixNowMs()});
    });
}

// Any stored value but zero counts as on. An empty key is off without a query.
bool GetFirebaseRemoteConfigFlag(const std::string& key) {
    if (key.empty()) return false;
    return Open().Scalar("SELECT value FROM firebase_remote_config_flag WHERE key = ?;", {key}).AsInt() != 0;
}

void SetFirebaseRemoteConfigFlag(const std::string& key, int value) {
    WriteAside([&] {
        Open().Execute(
            "INSERT INTO firebase_remote_config_flag (key, value) VALUES (?, ?) "
            "ON CONFLICT(key) DO UPDATE SET value = excluded.value;",
            {key, value});
    });
}

void UpsertFirebaseRemoteConfigFlags(const std::map<std::string, bool>& flags) {
    if (flags.empty()) return;
    // The outer transaction holds the one each flag opens for itself, so the flags are stored as a
    // set and not one by one.
    WriteAside([&] {
        for (const auto& [key, isOn] : flags) SetFirebaseRemoteConfigFlag(key, isOn ? 1 : 0);
    });
}

// Zero is the answer both for an empty environment and for a failed read, so a caller takes either
// as unknown.
int GetMetaDeviceTestStatus(const std::string& env) {
    if (env.empty()) return 0;
    return TolerateOr(0, "[AppMetaStore] GetMetaDeviceTestStatus failed, treating the status as Unknown: ", [&] {
        return Open().Scalar("SELECT status FROM meta_device_test_status WHERE env_identity = ?;", {env}).AsInt();
    });
}

void SetMetaDeviceTestStatus(const std::string& env, int status, std::int64_t atMs) {
    // Only the two known statuses are stored, so unknown cannot overwrite a confirmed one.
    if (env.empty() || (status != MetaDeviceStatusNotTest && status != MetaDeviceStatusTest)) return;
    Tolerate("[AppMetaStore] SetMetaDeviceTestStatus failed, the status is not persisted: ", [&] {
        WriteAside([&] {
            // A stored 2 is not lowered to 1, and its time stays as well. Going from 1 to 2 is
            // allowed, and so is repeating a status, which only renews the time.
            Open().Execute(
                "INSERT INTO meta_device_test_status (env_identity, status, confirmed_at_ms) VALUES (?, ?, ?) "
                "ON CONFLICT(env_identity) DO UPDATE SET status = excluded.status, "
                "confirmed_at_ms = excluded.confirmed_at_ms "
                "WHERE NOT (meta_device_test_status.status = 2 AND excluded.status = 1);",
                {env, status, atMs});
        });
    });
}

}  // namespace game::AppMetaStore
