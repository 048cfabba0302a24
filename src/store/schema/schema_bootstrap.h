// Where the databases lie, and how one is opened: no connection is handed out before it is fully migrated.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace game {

class SqlConnection;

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
std::unique_ptr<SqlConnection> OpenUserDb(const std::string& dbName);
void ApplyPragmas(SqlConnection& connection);

// A damaged database goes aside with its journal, as "NAME.damaged-N" (N the first number free), so that no earlier
// one is written over: the name it took. Throws StoreError with the disk's trouble when the disk refuses.
std::filesystem::path SetAside(const std::filesystem::path& file);
// Whether the database passes its quick check. Throws StoreError only when the disk fails.
bool IsWhole(SqlConnection& connection);

}  // namespace SchemaBootstrap

}  // namespace game
