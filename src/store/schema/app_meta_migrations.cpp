// The layout of the device-wide database, step by step.
#include <array>

#include "engine/preferences/preferences.h"
#include "store/schema/migration.h"
#include "store/sql/sql_connection.h"

namespace game {
namespace {

constexpr std::string_view kCounterColumn = "INTEGER NOT NULL DEFAULT 0";

void AddAccountCounters(SqlConnection& connection, std::initializer_list<std::string_view> columns) {
    for (const std::string_view column : columns) {
        SchemaMigrations::AddColumnIfMissing(connection, "user_account", column, kCounterColumn);
    }
}

void Migration_001_AppMetaInitial(SqlConnection& connection) {
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS active_session (
            id INTEGER PRIMARY KEY CHECK (id = 1),
            user_id TEXT,
            last_active_at INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE IF NOT EXISTS user_account (
            external_id TEXT NOT NULL,
            user_type TEXT NOT NULL,
            db_name TEXT NOT NULL UNIQUE,
            user_id TEXT,
            user_code TEXT,
            nick_name TEXT,
            avatar_name TEXT,
            cached_token TEXT,
            token_obtained_at INTEGER,
            last_login_date INTEGER,
            PRIMARY KEY (external_id, user_type));)sql");
}

void Migration_009_AppMetaPushScheduledDate(SqlConnection& connection) {
    connection.ExecuteScript("ALTER TABLE active_session ADD COLUMN last_push_scheduled_date TEXT;");
}

void Migration_010_AppMetaFirebaseRemoteConfigFlag(SqlConnection& connection) {
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS firebase_remote_config_flag (
            key TEXT PRIMARY KEY,
            value INTEGER NOT NULL DEFAULT 0);)sql");
    connection.Execute("INSERT OR IGNORE INTO firebase_remote_config_flag (key, value) VALUES (?, 0);",
                       {"enable_local_push_notice"});
}

void Migration_012_AppMetaDeviceEnv(SqlConnection& connection) {
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS device_env (
            id INTEGER PRIMARY KEY CHECK (id = 1),
            previous_env_build TEXT,
            updated_at INTEGER NOT NULL DEFAULT 0);)sql");
}

void Migration_016_AppMetaInstallReferrer(SqlConnection& connection) {
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS install_referrer_state (
            id INTEGER PRIMARY KEY CHECK (id = 1),
            consumed INTEGER NOT NULL DEFAULT 0,
            attempts INTEGER NOT NULL DEFAULT 0,
            updated_at INTEGER NOT NULL DEFAULT 0);
        INSERT OR IGNORE INTO install_referrer_state (id, consumed, attempts, updated_at) VALUES (1, 0, 0, 0);)sql");
}

void Migration_017_AppMetaOwnReferralCode(SqlConnection& connection) {
    SchemaMigrations::AddColumnIfMissing(connection, "user_account", "referral_own_code", "TEXT");
}

void Migration_018_AppMetaStreakInvite(SqlConnection& connection) {
    AddAccountCounters(connection, {"streak_win", "streak_loss", "streak_popup_armed", "streak_popup_kind"});
}

void Migration_019_AppMetaReferralFtue(SqlConnection& connection) {
    AddAccountCounters(connection,
                       {"referral_ftue_icon_tapped", "referral_ftue_share_tapped", "referral_ftue_nudge_anchor_at"});
}

void Migration_020_AppMetaReferralReferred(SqlConnection& connection) {
    AddAccountCounters(connection, {"referral_referred"});
}

void Migration_024_AppMetaDeviceTestStatus(SqlConnection& connection) {
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS meta_device_test_status (
            env_identity TEXT PRIMARY KEY NOT NULL,
            status INTEGER NOT NULL DEFAULT 0,
            confirmed_at_ms INTEGER);)sql");
}

void Migration_025_AppMetaMetaEventOutbox(SqlConnection& connection) {
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS meta_event_outbox (
            seq INTEGER PRIMARY KEY AUTOINCREMENT,
            kind INTEGER NOT NULL,
            event_name TEXT NOT NULL,
            value_to_sum REAL,
            amount TEXT,
            currency TEXT,
            params_json TEXT NOT NULL DEFAULT '{}',
            one_time_key TEXT,
            created_at_ms INTEGER NOT NULL,
            attempts INTEGER NOT NULL DEFAULT 0);
        CREATE UNIQUE INDEX IF NOT EXISTS ux_meta_event_outbox_one_time
            ON meta_event_outbox(one_time_key) WHERE one_time_key IS NOT NULL;)sql");
}

void Migration_026_AppMetaMetaOneTimeSent(SqlConnection& connection) {
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS meta_one_time_sent (
            one_time_key TEXT PRIMARY KEY NOT NULL,
            event_name TEXT NOT NULL,
            account_key TEXT,
            sent_at_ms INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS ix_meta_one_time_sent_account ON meta_one_time_sent(account_key);)sql");
}

void Migration_027_AppMetaPushToken(SqlConnection& connection) {
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS push_token_device (
            id INTEGER PRIMARY KEY CHECK (id = 1),
            pending_delete_reason INTEGER NOT NULL,
            bound_account_key TEXT,
            token_hash TEXT,
            token_tail TEXT,
            updated_at_ms INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS push_token_account (
            account_key TEXT PRIMARY KEY NOT NULL,
            user_code TEXT,
            acked_token_hash TEXT,
            acked_at_ms INTEGER NOT NULL,
            upload_pending INTEGER NOT NULL,
            updated_at_ms INTEGER NOT NULL);)sql");
}

void Migration_028_AppMetaSettledStoreOrder(SqlConnection& connection) {
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS settled_store_order (
            transaction_id TEXT PRIMARY KEY NOT NULL,
            settled_at_ms INTEGER NOT NULL);)sql");
}

// An account's save is made after its record, which says so once it is: a save that a sign-in never got to make is no
// save lost, and the next sign-in makes it. The saves of the accounts recorded before were made, as the builds that
// recorded them took them to be.
void Migration_030_AppMetaSaveMade(SqlConnection& connection) {
    SchemaMigrations::AddColumnIfMissing(connection, "user_account", "save_made", kCounterColumn);
    connection.Execute("UPDATE user_account SET save_made = 1;");
}

// A save being deleted is recorded so before any of its files goes, in the write that deletes its account: a deletion
// cut short is finished from this at the next launch. And the device's session says from now on who is signed in,
// which the login kept in the preferences said before: it names the account's save, as two accounts of one back-end
// user share its id; and a device that an older build signed out there alone (a change of environment, a session
// taken over elsewhere) is signed out in the session too. One signed in is signed in to the account of the kind that
// those builds signed in by, of the two of one back-end user that its id alone names.
void Migration_031_AppMetaSaveBeingDeleted(SqlConnection& connection) {
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS save_being_deleted (
            db_name TEXT PRIMARY KEY NOT NULL);)sql");
    SchemaMigrations::AddColumnIfMissing(connection, "active_session", "db_name", "TEXT");
    constexpr float kLoggedOut = -2;
    // The kinds of sign-in as those builds numbered them in the preferences, and named them in the accounts.
    constexpr std::array kKinds = {"GUEST", "FACEBOOK", "APPLE", "GOOGLE", "GAME_CENTER", "GOOGLE_PLAY_SERVICE"};
    const float login = engine::Preferences::GetFloat("KEY_SAVE_LOGIN_BY", kLoggedOut + 1);
    if (login == kLoggedOut) {
        connection.Execute("UPDATE active_session SET user_id = NULL;");
        return;
    }
    for (size_t kind = 0; kind < kKinds.size(); ++kind) {
        if (login != static_cast<float>(kind)) continue;
        connection.Execute(
            "UPDATE active_session SET db_name = COALESCE("
            "(SELECT db_name FROM user_account WHERE user_type = ?1 AND user_id = active_session.user_id LIMIT 1), "
            "(SELECT db_name FROM user_account WHERE user_type = ?1 AND external_id = active_session.user_id LIMIT 1)) "
            "WHERE id = 1 AND user_id IS NOT NULL AND db_name IS NULL;",
            {std::string(kKinds[kind])});
    }
}

constexpr Migration kMigrations[] = {
    {1, "Initial app_meta schema: active_session + user_account lookup", Migration_001_AppMetaInitial},
    {9, "Add active_session.last_push_scheduled_date (QVT-5703 daily-reminder dedupe)",
     Migration_009_AppMetaPushScheduledDate},
    {10, "Add app_meta.firebase_remote_config_flag (QVT-5703 local-push RC flags)",
     Migration_010_AppMetaFirebaseRemoteConfigFlag},
    {12, "Add app_meta.device_env (previous_env_build marker for env-switch token invalidation)",
     Migration_012_AppMetaDeviceEnv},
    {16, "Add app_meta.install_referrer_state (QVT-5953 Play Install Referrer consumed/attempts marker)",
     Migration_016_AppMetaInstallReferrer},
    {17, "Add app_meta.user_account.referral_own_code (QVT-5955 player's own referral code, per account)",
     Migration_017_AppMetaOwnReferralCode},
    {18,
     "Add app_meta.user_account streak_win/streak_loss/streak_popup_armed/streak_popup_kind "
     "(QVT-5956 win-loss streak invite popup, per account)",
     Migration_018_AppMetaStreakInvite},
    {19,
     "Add app_meta.user_account referral_ftue_icon_tapped/referral_ftue_share_tapped/referral_ftue_nudge_anchor_at "
     "(QVT-5997 referral FTUE spotlight, per account)",
     Migration_019_AppMetaReferralFtue},
    {20,
     "Add app_meta.user_account.referral_referred "
     "(referred-flag persistence — whether this account was referred, per account)",
     Migration_020_AppMetaReferralReferred},
    {24, "Add app_meta.meta_device_test_status (Meta test-device answer per environment)",
     Migration_024_AppMetaDeviceTestStatus},
    {25, "Add app_meta.meta_event_outbox (Meta events waiting to be sent)", Migration_025_AppMetaMetaEventOutbox},
    {26, "Add app_meta.meta_one_time_sent (one-time Meta events already sent)", Migration_026_AppMetaMetaOneTimeSent},
    {27, "Add app_meta.push_token_device and push_token_account (push-token lifecycle state)",
     Migration_027_AppMetaPushToken},
    {28, "Add app_meta.settled_store_order (store orders the back end has credited or refused for good)",
     Migration_028_AppMetaSettledStoreOrder},
    {30, "Add app_meta.user_account.save_made (whether the account's save has been made, per account)",
     Migration_030_AppMetaSaveMade},
    {31,
     "Add app_meta.save_being_deleted (the saves whose deletion is decided and not yet finished) and "
     "active_session.db_name",
     Migration_031_AppMetaSaveBeingDeleted},
};

}  // namespace

std::span<const Migration> MigrationRegistry::AppMeta() {
    return kMigrations;
}

int MigrationRegistry::AppMetaMaxVersion() {
    return SchemaMigrations::MaxVersion(kMigrations);
}

}  // namespace game
