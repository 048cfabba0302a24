// The device-wide connection, the accounts and the active session.

#include "base/calendar.h"
#include "base/global.h"
#include "platform/token_cipher.h"
#include "store/device/account_identities.h"
#include "store/device/app_meta_rebuild.h"
#include "store/device/app_meta_store.h"
#include "store/schema/schema_bootstrap.h"
#include "store/sql/row_mapping.h"

namespace game::AppMetaStore {
namespace {

constexpr const char* kTokenKeyFileName = "token.key";

struct DeviceDatabase {
    std::unique_ptr<SqlConnection> connection;
};

// Null while the database is closed. Open fills it and Close empties it, so a reference got from
// Open must not be kept across Close.
std::unique_ptr<SqlConnection>& Connection() {
    return base::Global<DeviceDatabase>().connection;
}

// Built anew on each call, so the key file is looked for under the base path active at that
// moment.
platform::TokenCipher Cipher() {
    return platform::TokenCipher(SchemaBootstrap::ActiveBasePath() / kTokenKeyFileName);
}

// The session is a single row with id 1. Without it a blank row is returned, which callers read as
// nobody being signed in.
ActiveSessionRow ReadSession() {
    return FindRow<ActiveSessionRow>(Open(), 1).value_or(ActiveSessionRow());
}

}  // namespace

// Opens on first use, and again on the first use after Close, so the other functions call it
// freely instead of keeping a connection.
SqlConnection& Open() {
    if (IsOpen()) return *Connection();
    Connection() = AppMetaRebuild::OpenOrRebuild();
    return *Connection();
}

// Calls may nest: WipeAllAccounts, for one, reaches SetActiveUser's own transaction from inside
// this one.
void WriteAside(const std::function<void()>& work) {
    Open().RunInTransaction(WriteKind::Aside, work);
}

void Close() {
    Connection().reset();
}

bool IsOpen() {
    return Connection() != nullptr;
}

// An account is found by external id and user type together, so the same external id under two
// types is two accounts.
std::optional<UserAccountRow> Resolve(const std::string& externalId, const std::string& userType) {
    if (externalId.empty() || userType.empty()) return std::nullopt;
    return SelectRow<UserAccountRow>(Open(), "SELECT * FROM user_account WHERE external_id = ? AND user_type = ?",
                                     {externalId, userType});
}

// The flag beside the row tells whether this call made the account. A new row is returned as built
// here, not read back from the table.
ResolvedAccount ResolveOrCreate(WriteKind kind, const std::string& externalId, const std::string& userType) {
    if (const auto known = Resolve(externalId, userType)) return {*known, false};
    const UserAccountRow row = {.ExternalId = externalId,
                                .UserType = userType,
                                .DbName = SchemaBootstrap::ResolveDbName(userType),
                                .LastLoginDate = base::UnixNowMs()};
    // The account a sign-in makes is that sign-in, told as what made it: refused, it is given up.
    // It is on the disk before its save holds anything, which would be lost to the device without it.
    Open().RunInTransaction(kind, [&] {
        InsertRow(Open(), row);
        Open().PutOnDisk();
    });
    return {row, true};
}

void MarkSaveMade(WriteKind kind, const std::string& dbName) {
    Open().RunInTransaction(kind, [&] {
        // The condition on save_made leaves a row that is already marked untouched, so repeating
        // the call changes nothing.
        Open().Execute("UPDATE user_account SET save_made = 1 WHERE db_name = ? AND save_made = 0;", {dbName});
    });
}

// External id and user type choose the row and are not changed. When no row has them, the update
// touches nothing and no account is made.
void UpdateAfterLogin(const std::string& externalId, const std::string& userType, const std::string& token,
                      const std::string& userId, const std::string& userCode, const std::string& nickName,
                      const std::string& avatarName) {
    const std::int64_t now = base::UnixNowMs();
    const auto text = SqlValue::TextOrNull;
    WriteAside([&] {
        // Empty texts are stored as NULL. That holds for the token too, because ProtectToken gives
        // back an empty text for an empty token.
        Open().Execute(
            "UPDATE user_account SET cached_token = ?, token_obtained_at = ?, last_login_date = ?, user_id = ?, "
            "user_code = ?, nick_name = ?, avatar_name = ? WHERE external_id = ? AND user_type = ?;",
            {text(ProtectToken(token)), now, now, text(userId), text(userCode), text(nickName), text(avatarName),
             externalId, userType});
    });
}

std::vector<UserAccountRow> GetAccounts() {
    return SelectRows<UserAccountRow>(Open(), "SELECT * FROM user_account");
}

std::vector<std::string> ListAllDbNames() {
    std::vector<std::string> names;
    for (const UserAccountRow& account : GetAccounts()) names.push_back(account.DbName);
    return names;
}

// The account row itself stays, with its ids and save name, so only the token has to be obtained
// again.
void ClearCachedToken(const std::string& externalId, const std::string& userType) {
    WriteAside([&] {
        Open().Execute(
            "UPDATE user_account SET cached_token = NULL, token_obtained_at = NULL "
            "WHERE external_id = ? AND user_type = ?;",
            {externalId, userType});
    });
}

void ClearCachedTokenByDbName(const std::string& dbName) {
    WriteAside([&] {
        Open().Execute("UPDATE user_account SET cached_token = NULL, token_obtained_at = NULL WHERE db_name = ?;",
                       {dbName});
    });
}

void RemoveAccount(const std::string& externalId, const std::string& userType) {
    WriteAside([&] {
        Open().Execute("DELETE FROM user_account WHERE external_id = ? AND user_type = ?;", {externalId, userType});
    });
}

void RemoveAccountByDbName(const std::string& dbName) {
    WriteAside([&] { Open().Execute("DELETE FROM user_account WHERE db_name = ?;", {dbName}); });
}

// Notes the save as being deleted, removes its account and ends the session in one transaction, so
// no state is left where the account is gone but its save is forgotten. With an empty name only
// the session is cleared.
void DecideDeletion(WriteKind kind, const std::string& dbName) {
    Open().RunInTransaction(kind, [&] {
        if (!dbName.empty()) {
            // A name already noted is ignored, so deciding the same deletion twice does no harm.
            Open().Execute("INSERT OR IGNORE INTO save_being_deleted (db_name) VALUES (?);", {dbName});
            Open().Execute("DELETE FROM user_account WHERE db_name = ?;", {dbName});
        }
        ClearActiveUser(kind);
    });
}

// Names stay listed here until SaveDeleted removes them, so a deletion that was interrupted can be
// found and taken up again.
std::vector<std::string> SavesBeingDeleted() {
    std::vector<std::string> names;
    for (const SqlValues& row : Open().Query("SELECT db_name FROM save_being_deleted ORDER BY db_name;").rows)
        names.push_back(row.at(0).AsText());
    return names;
}

void SaveDeleted(const std::string& dbName) {
    Open().RunInTransaction(WriteKind::Aside,
                            [&] { Open().Execute("DELETE FROM save_being_deleted WHERE db_name = ?;", {dbName}); });
}

// Clears the accounts and the session together. The list of saves being deleted is left as it is.
void WipeAllAccounts() {
    WriteAside([] {
        Open().Execute("DELETE FROM user_account;");
        ClearActiveUser(WriteKind::Aside);
    });
}

void RelinkAccount(const std::string& oldDbName, const std::string& newExternalId, const std::string& newUserType,
                   const std::string& newDbName) {
    // With any part missing nothing is changed, as a half-filled account could no longer be found
    // by Resolve or by its save name.
    if (oldDbName.empty() || newExternalId.empty() || newUserType.empty() || newDbName.empty()) return;
    // The session follows the account to its new save, in the same write.
    WriteAside([&] {
        // The row is found by its old save name, and all three parts of its identity change in one
        // statement.
        Open().Execute("UPDATE user_account SET external_id = ?, user_type = ?, db_name = ? WHERE db_name = ?;",
                       {newExternalId, newUserType, newDbName, oldDbName});
        Open().Execute("UPDATE active_session SET db_name = ? WHERE db_name = ?;", {newDbName, oldDbName});
    });
    // Comes after the relink, in a write of its own that tolerates failure, so trouble with the
    // event keys does not undo the relink.
    RekeyMetaOneTimeAccount(oldDbName, newDbName);
}

std::string ProtectToken(const std::string& token) {
    return token.empty() ? std::string() : Cipher().Protect(token);
}

// A stored token that cannot be read back gives an empty text, the same answer as having no token.
std::string UnprotectToken(const std::string& stored) {
    return Cipher().Unprotect(stored).value_or("");
}

std::string GetActiveUserId() {
    return ReadSession().UserId;
}

// Writes the one session row, making it the first time. The push date is not among the updated
// columns, so it survives a change of user. An empty user id also clears the save name, whatever
// name was passed.
void SetActiveUser(WriteKind kind, const std::string& userId, const std::string& dbName) {
    Open().RunInTransaction(kind, [&] {
        Open().Execute(
            "INSERT INTO active_session (id, user_id, last_active_at, db_name) VALUES (1, ?, ?, ?) "
            "ON CONFLICT(id) DO UPDATE SET user_id = excluded.user_id, last_active_at = excluded.last_active_at, "
            "db_name = excluded.db_name;",
            {SqlValue::TextOrNull(userId), base::UnixNowMs(), SqlValue::TextOrNull(userId.empty() ? "" : dbName)});
    });
}

// The session row is kept with an empty user rather than deleted, so the push date stored in it
// remains.
void ClearActiveUser(WriteKind kind) {
    SetActiveUser(kind, {}, {});
}

// Lists the guests' external ids, the active one first and the rest by latest login. With guests
// A, B and C last seen at 300, 200 and 100 and C active, the result is C, A, B.
std::vector<std::string> KnownGuestIds() {
    // With neither an open connection nor a file there are no guests to report, and returning here
    // keeps a mere question from opening the database.
    if (!IsOpen() && !std::filesystem::exists(SchemaBootstrap::AppMetaPath())) return {};
    const std::vector<UserAccountRow> accounts = SelectRows<UserAccountRow>(
        Open(), "SELECT * FROM user_account WHERE user_type = 'GUEST' ORDER BY last_login_date DESC, db_name;");
    const UserAccountRow* active = AccountIdentities::FindActive(accounts, GetActiveUserId());
    std::vector<std::string> ids;
    if (active) ids.push_back(active->ExternalId);
    for (const UserAccountRow& account : accounts) {
        // Compared by address, which works because active points into accounts; the vector must
        // not change between the two.
        if (&account != active) ids.push_back(account.ExternalId);
    }
    return ids;
}

// A save name in the session decides alone: if its account is gone the result is empty, with no
// second search by user id. Only a session without a save name is looked up by its user id, then
// as an external id.
std::optional<UserAccountRow> GetActiveAccount() {
    const ActiveSessionRow session = ReadSession();
    if (session.UserId.empty()) return std::nullopt;
    if (!session.DbName.empty())
        return SelectRow<UserAccountRow>(Open(), "SELECT * FROM user_account WHERE db_name = ?", {session.DbName});
    const std::vector<UserAccountRow> accounts = GetAccounts();
    const UserAccountRow* active = AccountIdentities::FindActive(accounts, session.UserId);
    return active ? std::optional(*active) : std::nullopt;
}

// Empty when nobody is signed in or the session's account no longer exists.
std::string ResolveActiveDbName() {
    return GetActiveAccount().value_or(UserAccountRow()).DbName;
}

std::string GetPushScheduledDate() {
    return ReadSession().LastPushScheduledDate;
}

// Written only when it changes: the same day again, as each return to the menu may ask, writes nothing, which a full
// disk would otherwise take for a write that went through.
void SetPushScheduledDate(const std::string& utcDate) {
    const SqlValue date = SqlValue::TextOrNull(utcDate);
    WriteAside([&] {
        // IS NOT treats NULL as a value, so a first date replaces NULL and NULL over NULL writes
        // nothing; with a plain inequality the first date would never be stored. Without a session
        // row there is nothing to update.
        Open().Execute(
            "UPDATE active_session SET last_push_scheduled_date = ? "
            "WHERE id = 1 AND last_push_scheduled_date IS NOT ?;",
            {date, date});
    });
}

}  // namespace game::AppMetaStore
