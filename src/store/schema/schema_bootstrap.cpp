#include "store/schema/schema_bootstrap.h"

#include <algorithm>
#include <initializer_list>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include "base/global.h"
#include "base/strings.h"
#include "platform/device.h"
#include "platform/disk_flush.h"
#include "store/logic/compact_guid.h"
#include "store/schema/migration.h"
#include "store/sql/sql_connection.h"
#include "store/user/new_garden.h"

namespace game::SchemaBootstrap {
namespace {

using SchemaMigrations::Made;
using Migrate = void (*)(SqlConnection&, Made);

struct BootstrapState {
    std::filesystem::path basePath;
};

void RemoveWithCompanions(const std::filesystem::path& file) {
    for (const char* ending : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(file.string() + ending);
}

// A file made now holds nothing to lose, so its making waits for the disk at no step: neither its change to the
// write-ahead journal (which, in the journal's first mode, would be synced) nor the journal's first write. Its layout
// goes in one transaction with its first rows, not one a step, told as what the database is made for.
std::unique_ptr<SqlConnection> Make(WriteKind kind, const std::filesystem::path& file, Migrate migrate,
                                    const FirstRows& firstRows) {
    auto connection = std::make_unique<SqlConnection>(file);
    connection->ExecuteScript("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = OFF;");
    connection->RunInTransaction(kind, [&] {
        migrate(*connection, Made::Now);
        if (firstRows) firstRows(*connection);
    });
    ApplyPragmas(*connection);
    return connection;
}

std::unique_ptr<SqlConnection> OpenMade(const std::filesystem::path& file, Migrate migrate) {
    auto connection = std::make_unique<SqlConnection>(file);
    ApplyPragmas(*connection);
    migrate(*connection, Made::Before);
    return connection;
}

// A database is made whole under a draft name, with its first rows, and is on the disk, its name too, before it takes
// its own: one under its own name was whole once, so an empty one has been damaged. A draft that a kill left is made
// again.
void MakeUnderDraft(WriteKind kind, const std::filesystem::path& file, Migrate migrate, const FirstRows& firstRows) {
    const std::filesystem::path draft = DraftPath(file);
    RemoveWithCompanions(draft);
    {
        const std::unique_ptr<SqlConnection> connection = Make(kind, draft, migrate, firstRows);
        connection->PutOnDisk();
    }  // closed, as its journal goes by the draft's name
    std::filesystem::rename(draft, file);
    platform::FlushFolder(file.parent_path());
}

// An empty file under its own name is damaged, and the database would drop the journal that may still hold it.
std::unique_ptr<SqlConnection> OpenOrMake(WriteKind kind, const std::filesystem::path& file, Migrate migrate,
                                          const FirstRows& firstRows) {
    try {
        std::filesystem::create_directories(file.parent_path());
        if (std::error_code missing; std::filesystem::file_size(file, missing) == 0 && !missing) {
            throw StoreError(fmt::format("The saved data in '{}' is damaged and was left as it is: the file is empty",
                                         file.string()));
        }
        if (!std::filesystem::exists(file)) MakeUnderDraft(kind, file, migrate, firstRows);
    } catch (const std::filesystem::filesystem_error& error) {
        FailOnDisk(error);
    }
    return OpenMade(file, migrate);
}

}  // namespace

// Free with each of its journals: a journal left without its save went aside alone.
std::filesystem::path FreeAsideName(const std::filesystem::path& file, std::string_view why) {
    for (int number = 1;; ++number) {
        const std::filesystem::path name = fmt::format("{}.{}-{}", file.string(), why, number);
        if (std::ranges::none_of(
                std::initializer_list<const char*>{"", "-journal", "-wal", "-shm"}, [&](const char* ending) {
                    return std::filesystem::exists(std::filesystem::symlink_status(name.string() + ending));
                }))
            return name;
    }
}

}  // namespace game::SchemaBootstrap

namespace game {

MadeByNewerVersion::MadeByNewerVersion(std::filesystem::path file)
    : StoreError(fmt::format("'{}' was made by a newer version of the game, and is left as it is", file.string())),
      file(std::move(file)) {}

}  // namespace game

namespace game::SchemaBootstrap {

std::filesystem::path DraftPath(const std::filesystem::path& file) {
    return file.string() + ".new";
}

const std::filesystem::path& BasePath() {
    return base::Global<BootstrapState>().basePath;
}

void SetBasePath(std::filesystem::path folder) {
    base::Global<BootstrapState>().basePath = std::move(folder);
}

std::filesystem::path ActiveBasePath() {
    return BasePath().empty() ? platform::Device().dataFolder : BasePath();
}

std::filesystem::path AppMetaPath() {
    return ActiveBasePath() / AppMetaFileName;
}

std::filesystem::path UsersDirPath() {
    return ActiveBasePath() / UsersDirectoryName;
}

std::filesystem::path UserDbPath(const std::string& dbName) {
    if (dbName.empty()) throw std::invalid_argument("dbName cannot be null or empty");
    if (std::filesystem::path(dbName).has_parent_path() || dbName == "..") {
        throw std::invalid_argument("dbName must be a plain file name: " + dbName);
    }
    return UsersDirPath() / dbName;
}

std::string ResolveDbName(const std::string& userType) {
    if (userType.empty()) throw std::invalid_argument("userType cannot be null or empty");
    return base::ToLower(userType) + "_" + NewCompactGuid() + ".db";
}

std::unique_ptr<SqlConnection> OpenAppMeta(const FirstRows& firstRows) {
    // The device's records made afresh hold nothing that the player did.
    return OpenOrMake(WriteKind::Aside, AppMetaPath(), SchemaMigrations::RunAppMeta, firstRows);
}

std::unique_ptr<SqlConnection> OpenUserDb(const std::string& dbName) {
    // A new save is made with its garden (NewGarden::Plant), which holds nothing that the player did yet: refused, it
    // is told so, and as the sign-in that the player tapped by that sign-in, where they did
    // (DiskTroubleNotice::TellRefusal).
    return OpenOrMake(WriteKind::Aside, UserDbPath(dbName), SchemaMigrations::RunPerUser, NewGarden::Plant);
}

std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view why) {
    const std::filesystem::path aside = FreeAsideName(file, why);
    for (const char* ending : {"-journal", "-wal", "-shm", ""}) {
        if (std::filesystem::exists(file.string() + ending))
            std::filesystem::rename(file.string() + ending, aside.string() + ending);
    }
    platform::FlushFolder(file.parent_path());
    return aside;
}

std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view why) {
    try {
        return MoveAside(file, why);
    } catch (const std::filesystem::filesystem_error& error) {
        FailOnDisk(error);
    }
}

// A page too damaged to be read stops the check itself.
bool IsWhole(SqlConnection& connection) {
    try {
        return connection.Scalar("PRAGMA quick_check;").AsText() == "ok";
    } catch (const StoreError& error) {
        if (error.trouble) throw;
        return false;
    }
}

// A released step never changes, so a database whose first step is not this kind's own first step is another kind.
namespace {

// `ask` answers the first cell of a statement's first row as text, none for no row or NULL; the version is bound to
// the statement's one parameter, where it has one.
using Ask = std::function<std::optional<std::string>(const std::string& sql, int version)>;

Layout LayoutFrom(const Ask& ask, std::span<const Migration> registry) {
    if (!ask("SELECT 1 FROM sqlite_master WHERE type = 'table';", 0)) return Layout::Empty;
    if (!ask("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'schema_migrations';", 0) || registry.empty())
        return Layout::Foreign;
    const Migration& first = registry.front();
    if (ask("SELECT description FROM schema_migrations WHERE version = ?;", first.Version) != first.Description)
        return Layout::Foreign;
    const std::optional<std::string> stored = ask("SELECT MAX(version) FROM schema_migrations;", 0);
    return stored && base::ParseInt64(*stored).value_or(0) > SchemaMigrations::MaxVersion(registry) ? Layout::Newer
                                                                                                    : Layout::Ours;
}

}  // namespace

Layout LayoutOf(SqlConnection& connection, std::span<const Migration> registry) {
    return LayoutFrom(
        [&](const std::string& sql, int version) -> std::optional<std::string> {
            const SqlValue cell =
                sql.find('?') == std::string::npos ? connection.Scalar(sql) : connection.Scalar(sql, {version});
            return cell.IsNull() ? std::nullopt : std::optional(cell.AsText());
        },
        registry);
}

Layout LayoutOf(SQLite::Database& database, std::span<const Migration> registry) {
    return LayoutFrom(
        [&](const std::string& sql, int version) -> std::optional<std::string> {
            SQLite::Statement statement(database, sql);
            if (statement.getBindParameterCount() > 0) statement.bind(1, version);
            if (!statement.executeStep() || statement.getColumn(0).isNull()) return std::nullopt;
            return statement.getColumn(0).getString();
        },
        registry);
}

void LookInto(const std::filesystem::path& file, const std::function<void(SqlConnection&)>& look) {
    struct Tidy {
        std::vector<std::filesystem::path> made;
        ~Tidy() {
            std::error_code ignored;
            for (const std::filesystem::path& journal : made) std::filesystem::remove(journal, ignored);
        }
    } tidy;
    for (const char* ending : {"-wal", "-shm"}) {
        std::error_code unknown;
        if (std::filesystem::path journal = file.string() + ending; !std::filesystem::exists(journal, unknown))
            tidy.made.push_back(std::move(journal));
    }
    SqlConnection connection(file, SqlConnection::Access::ReadOnly);  // closed before the journals go
    look(connection);
}

void ApplyPragmas(SqlConnection& connection) {
    connection.ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = OFF;");
}

}  // namespace game::SchemaBootstrap
