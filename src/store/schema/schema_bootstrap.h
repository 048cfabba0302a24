// Where the databases lie, and how one is opened: no connection is handed out before it is fully migrated.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "store/sql/sql_connection.h"

namespace SQLite {
class Database;
}

namespace game {

struct Migration;

// A database laid out by a newer version of the game, which this one cannot read: it is left as it is, and the game
// goes no further with it.
class MadeByNewerVersion : public StoreError {
public:
    explicit MadeByNewerVersion(std::filesystem::path file);

    std::filesystem::path file;
};

namespace SchemaBootstrap {

inline constexpr const char* AppMetaFileName = "app_meta.db";
inline constexpr const char* UsersDirectoryName = "users";

// A folder that stands in for the game's data folder; empty when none does.
const std::filesystem::path& BasePath();
void SetBasePath(std::filesystem::path folder);

std::filesystem::path ActiveBasePath();
std::filesystem::path AppMetaPath();
std::filesystem::path UsersDirPath();
// Throws std::invalid_argument for a name that is empty or would lead out of the users' folder.
std::filesystem::path UserDbPath(const std::string& dbName);

// A new file name for an account of this login type: "guest_", 32 hexadecimal digits, ".db".
std::string ResolveDbName(const std::string& userType);

// What a database made now holds before it takes its own name.
using FirstRows = std::function<void(SqlConnection&)>;

// A missing database is made under a draft name, given its first rows, and is on the disk before it takes its own; an
// empty one throws StoreError, as does one that the disk refuses (with its trouble).
std::unique_ptr<SqlConnection> OpenAppMeta(const FirstRows& firstRows = {});
// The draft name under which a database is made: a kill while it was made leaves it, and no database of its own name.
std::filesystem::path DraftPath(const std::filesystem::path& file);
// A save made now is made with its new garden (store/user/new_garden.h), or not at all.
std::unique_ptr<SqlConnection> OpenUserDb(const std::string& dbName);
void ApplyPragmas(SqlConnection& connection);

// A damaged database goes aside with its journal, as "NAME.damaged-N" (N the first number free), so that no earlier
// one is written over: the name it took. Throws StoreError with the disk's trouble when the disk refuses.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view why = "damaged");
// The name that SetAside would give it now.
std::filesystem::path FreeAsideName(const std::filesystem::path& file, std::string_view why = "damaged");
// The same, off the main thread: it tells nothing, and throws the folder's own filesystem_error.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view why);
// Whose layout an open database has, by the steps that made it (`registry` is the list of its kind): this game's, up
// to this build's; a newer version's of this game; another's (another kind of database, or tables without the steps
// that made them); or none yet, with no tables at all. Only reads. Throws StoreError for a file that is no database.
enum class Layout { Ours, Newer, Foreign, Empty };
Layout LayoutOf(SqlConnection& connection, std::span<const Migration> registry);
// The same on the database's own handle, off the main thread: it tells nothing, and throws the database's own
// exception.
Layout LayoutOf(SQLite::Database& database, std::span<const Migration> registry);
// Reads the database without writing to it (but to roll back a write that a kill cut short, as any opening would), and
// leaves no trace: the journal files that reading one in the write-ahead journal's mode makes, where it had none, go
// again.
void LookInto(const std::filesystem::path& file, const std::function<void(SqlConnection&)>& look);
// Whether the database passes its quick check. Throws StoreError only when the disk fails.
bool IsWhole(SqlConnection& connection);

}  // namespace SchemaBootstrap

}  // namespace game
