/*
 * Runs numbered layout steps against a SQLite database and records each in schema_migrations,
 * whose highest version tells the next opening where to go on. Run makes that table, reads the
 * version once and hands the later steps to ApplyOne in list order. RunPerUser then copies the
 * version into snapshot_meta, so that copy must follow the steps that make the table and record
 * the version. The column helpers serve the steps themselves.
 */
#include "store/schema/migration.h"

#include "base/calendar.h"
#include "base/log.h"
#include "store/sql/sql_connection.h"

namespace game::SchemaMigrations {
namespace {

// MAX over an empty table is NULL, so a database with no step recorded counts as 0. A gap below
// the highest version goes unnoticed.
int StoredVersion(SqlConnection& connection) {
    return connection.Scalar("SELECT COALESCE(MAX(version), 0) FROM schema_migrations;").AsInt();
}

void ApplyOne(SqlConnection& connection, const Migration& migration, std::string_view label, std::int64_t now,
              Made made) {
    base::Log("[SchemaMigrations:{}] applying v{} — {}", label, migration.Version, migration.Description);
    try {
        // A layout brought forward is no action of the player's, whoever opened the database: refused, nothing done is
        // lost, and what opened it tells of it as what it is.
        connection.RunInTransaction(WriteKind::Aside, [&] {
            // A step passed over for a database made now is still recorded below, so a later
            // opening with Made::Before does not run it.
            if (made == Made::Before || !migration.ForOlderDatabasesOnly) migration.Apply(connection);
            connection.Execute(
                "INSERT OR IGNORE INTO schema_migrations (version, applied_at, description) VALUES (?, ?, ?);",
                {migration.Version, now, migration.Description});
        });
    } catch (const std::exception& error) {
        base::LogError("[SchemaMigrations:{}] v{} FAILED — {}. Aborting further migrations on this DB.", label,
                       migration.Version, error.what());
        // Rethrown so that Run's loop stops: a later step may need what this one makes, as step 25
        // needs the table of step 24.
        throw;
    }
}

void SyncSnapshotMetaSchemaVersion(SqlConnection& connection) {
    const SqlValue tables =
        connection.Scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'snapshot_meta';");
    if (tables.AsInt() == 0) return;
    const int version = StoredVersion(connection);
    connection.RunInTransaction(WriteKind::Aside, [&] {  // the layout's own bookkeeping
        connection.Execute(
            "INSERT OR IGNORE INTO snapshot_meta (id, schema_version, last_updated_at) VALUES (1, ?, ?);",
            {version, base::UnixNowMs()});
        // The insert above leaves a row already there untouched, so its version is brought up
        // here; its last_updated_at stays.
        connection.Execute("UPDATE snapshot_meta SET schema_version = ? WHERE id = 1;", {version});
    });
}

}  // namespace

void Run(SqlConnection& connection, std::span<const Migration> registry, std::string_view label, Made made) {
    if (registry.empty()) return;
    connection.ExecuteScript(R"sql(
        CREATE TABLE IF NOT EXISTS schema_migrations (
            version INTEGER PRIMARY KEY,
            applied_at INTEGER NOT NULL,
            description TEXT);)sql");

    const int stored = StoredVersion(connection);
    if (MaxVersion(registry) < stored) {
        base::LogWarning(
            "[SchemaMigrations:{}] DB at version {} > client max {}. "
            "Likely a downgrade — skipping migrations, proceeding best-effort.",
            label, stored, MaxVersion(registry));
        return;
    }

    const std::int64_t now = base::UnixNowMs();
    for (const Migration& migration : registry) {
        // With 15 stored, the per-user steps 1 to 15 are passed over and 21 is the first to run.
        if (migration.Version > stored) ApplyOne(connection, migration, label, now, made);
    }
}

void RunAppMeta(SqlConnection& connection, Made made) {
    Run(connection, MigrationRegistry::AppMeta(), "AppMeta", made);
}

void RunPerUser(SqlConnection& connection, Made made) {
    Run(connection, MigrationRegistry::PerUser(), "PerUser", made);
    SyncSnapshotMetaSchemaVersion(connection);
}

int MaxVersion(std::span<const Migration> registry) {
    // The last entry is the highest only while the list ascends.
    return registry.empty() ? 0 : registry.back().Version;
}

bool HasColumn(SqlConnection& connection, std::string_view table, std::string_view column) {
    // A missing table gives no rows either, so it answers false as a missing column does.
    return !connection.Scalar("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE;", {table, column})
                .IsNull();
}

void AddColumnIfMissing(SqlConnection& connection, std::string_view table, std::string_view column,
                        std::string_view declaration) {
    // SQLite's ADD COLUMN fails on a column already there and has no IF NOT EXISTS.
    if (HasColumn(connection, table, column)) return;
    connection.ExecuteScript(fmt::format("ALTER TABLE {} ADD COLUMN {} {};", table, column, declaration));
}

}  // namespace game::SchemaMigrations
