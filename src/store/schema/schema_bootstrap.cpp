#include "store/schema/schema_bootstrap.h"

#include "base/global.h"
#include "platform/device.h"
#include "store/logic/compact_guid.h"
#include "store/schema/migration.h"
#include "store/sql/sql_connection.h"

namespace game::SchemaBootstrap {
namespace {

struct BootstrapState {
    std::filesystem::path basePath;
};

bool IsMissingOrEmpty(const std::filesystem::path& file) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    return missing || size == 0;
}

// The folder's refusal, told as the database's would be.
[[noreturn]] void FailOnDisk(const std::filesystem::filesystem_error& error) {
    const std::error_code why = error.code();
    const DiskTrouble trouble = why == std::errc::no_space_on_device ? DiskTrouble::Full
                                : why == std::errc::read_only_file_system || why == std::errc::permission_denied
                                    ? DiskTrouble::ReadOnly
                                    : DiskTrouble::Failing;
    OnDiskTrouble().Raise(trouble);
    throw StoreError(error.what(), trouble);
}

void RemoveWithCompanions(const std::filesystem::path& file) {
    for (const char* ending : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + ending);
}

// A file made now holds nothing to lose, so its making waits for the disk at no step: neither its change to the
// write-ahead journal (which, in the journal's first mode, would be synced) nor the journal's first write. Its layout
// goes in one transaction, not one a step.
std::unique_ptr<SqlConnection> Make(const std::filesystem::path& file, void (*migrate)(SqlConnection&)) {
    auto connection = std::make_unique<SqlConnection>(file);
    connection->ExecuteScript("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = OFF;");
    connection->RunInTransaction([&] { migrate(*connection); });
    ApplyPragmas(*connection);
    return connection;
}

std::unique_ptr<SqlConnection> OpenMade(const std::filesystem::path& file, void (*migrate)(SqlConnection&)) {
    auto connection = std::make_unique<SqlConnection>(file);
    ApplyPragmas(*connection);
    migrate(*connection);
    return connection;
}

// The device-wide file is made where it lies, since what it holds can be given again (store/device/app_meta_rebuild):
// one that a kill left without tables is brought forward as an old one would be.
std::unique_ptr<SqlConnection> OpenAndMigrate(const std::filesystem::path& file, void (*migrate)(SqlConnection&)) {
    std::filesystem::create_directories(file.parent_path());
    return IsMissingOrEmpty(file) ? Make(file, migrate) : OpenMade(file, migrate);
}

// A save is made whole under a draft name, put on the disk and only then given its own, so a save under its own name
// was whole once: an empty one has been damaged, and it is left as it is, as the database would drop its journal.
std::unique_ptr<SqlConnection> OpenSave(const std::filesystem::path& file) {
    try {
        std::filesystem::create_directories(file.parent_path());
        if (std::error_code missing; std::filesystem::file_size(file, missing) == 0 && !missing) {
            throw StoreError(fmt::format("The saved data in '{}' is damaged and was left as it is: the file is empty",
                                         file.string()));
        }
        if (!std::filesystem::exists(file)) {
            const std::filesystem::path draft = file.string() + ".new";
            RemoveWithCompanions(draft);
            Make(draft, SchemaMigrations::RunPerUser)->PutOnDisk();
            std::filesystem::rename(draft, file);
        }
    } catch (const std::filesystem::filesystem_error& error) {
        FailOnDisk(error);
    }
    return OpenMade(file, SchemaMigrations::RunPerUser);
}

}  // namespace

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

std::unique_ptr<SqlConnection> OpenAppMeta() {
    return OpenAndMigrate(AppMetaPath(), SchemaMigrations::RunAppMeta);
}

std::unique_ptr<SqlConnection> OpenUserDb(const std::string& dbName) {
    return OpenSave(UserDbPath(dbName));
}

void ApplyPragmas(SqlConnection& connection) {
    connection.ExecuteScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = OFF;");
}

}  // namespace game::SchemaBootstrap
