#include "store/user/save_copies.h"

#include <sqlite3.h>

#include <SQLiteCpp/Database.h>
#include <chrono>

#include "base/calendar.h"
#include "base/files.h"
#include "base/global.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/files/own_file.h"
#include "platform/device.h"
#include "platform/disk_flush.h"
#include "platform/store/durable_file.h"
#include "store/schema/schema_bootstrap.h"
#include "store/sql/sql_connection.h"

namespace game::SaveCopies {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUndatedMark = "undated";  // in the mark, for a copy whose date says nothing
constexpr const char* kCompanionEndings[] = {"-wal", "-shm"};

struct State {
    std::optional<Recovery> recovery;  // since the player was last told
};

// The copy keeps the time it was taken as its file's, on the game's clock, which the player's is.
void Stamp(const fs::path& copy, std::int64_t unixMs) {
    fs::last_write_time(copy, fs::file_time_type::clock::from_sys(base::FromUnixMs(unixMs)));
}

std::int64_t TakenAt(const fs::path& copy) {
    const auto time = fs::file_time_type::clock::to_sys(fs::last_write_time(copy));
    return std::chrono::floor<std::chrono::milliseconds>(time).time_since_epoch().count();
}

// A copy taken while the clock was ahead is dated in what is still the future once the clock is put right: it was
// taken at some time before now, which is all that the player is told, and its date weighs nothing.
void DateBroughtBackCopy(const fs::path& copy, Recovery& recovery) {
    const std::int64_t takenAt = TakenAt(copy), now = base::UnixNowMs();
    recovery.copyUndated = takenAt > now;
    recovery.copyTakenAt = std::min(takenAt, now);
    if (recovery.copyUndated)
        base::LogWarning("[SaveCopies] the last good copy {} is dated ahead of the clock", copy.filename().string());
}

// A copy that is damaged too is as good as none.
bool IsGoodCopy(const fs::path& copy) {
    std::error_code unknown;
    if (!fs::is_regular_file(copy, unknown) || fs::file_size(copy, unknown) == 0) return false;
    try {
        SqlConnection connection(copy);
        return SchemaBootstrap::IsWhole(connection);
    } catch (const StoreError& error) {
        base::LogWarning("[SaveCopies] the last good copy {} cannot be read: {}", copy.filename().string(),
                         error.what());
        return false;
    }
}

// Only a save that passes its check is used, checked before its layout is brought up to date, which would write to it:
// a damaged one is set aside as it is.
std::unique_ptr<SqlConnection> OpenIfWhole(const std::string& dbName) {
    try {
        if (SqlConnection check(SchemaBootstrap::UserDbPath(dbName)); !SchemaBootstrap::IsWhole(check)) {
            base::LogError("[SaveCopies] the save {} fails its check", dbName);
            return nullptr;
        }
        return SchemaBootstrap::OpenUserDb(dbName);
    } catch (const StoreError& error) {
        if (error.trouble) throw;
        base::LogError("[SaveCopies] {}", error.what());
    }
    return nullptr;
}

// A kill while the first save of an account was made leaves its draft, and nothing lost: a save that came through
// whole has no draft, and one made after a loss is marked first.
bool WasCutShortBeingMade(const std::string& dbName) {
    std::error_code unknown;
    return fs::exists(SchemaBootstrap::DraftPath(SchemaBootstrap::UserDbPath(dbName)), unknown) &&
           !AwaitsBackEndCopy(dbName);
}

bool AnyCompanion(const fs::path& file) {
    return std::ranges::any_of(kCompanionEndings,
                               [&](const char* ending) { return fs::exists(file.string() + ending); });
}

// Written first, so that the garden put in place next never goes to the back end unweighed.
void MarkUnweighed(const std::string& dbName, const Recovery& recovery) {
    if (AwaitsBackEndCopy(dbName)) return;
    const std::string mark = !recovery.copyTakenAt  ? ""
                             : recovery.copyUndated ? std::string(kUndatedMark)
                                                    : std::to_string(*recovery.copyTakenAt);
    try {
        platform::ReplaceFileDurably(NewGardenMarkPath(dbName), mark);
    } catch (const fs::filesystem_error& error) {
        FailOnDisk(error);
    }
}

// The damaged save has gone aside: its copy takes its place, durably, or a new garden begins.
std::unique_ptr<SqlConnection> BringBack(const std::string& dbName, fs::path setAsideAs) {
    const fs::path file = SchemaBootstrap::UserDbPath(dbName);
    const fs::path copy = CopyPath(dbName);
    Recovery recovery{.setAsideAs = std::move(setAsideAs)};
    if (IsGoodCopy(copy)) {
        DateBroughtBackCopy(copy, recovery);
        MarkUnweighed(dbName, recovery);
        try {
            platform::ReplaceFileDurably(file, engine::ReadOwnFile(copy, base::kContentFileLimit).value());
        } catch (const fs::filesystem_error& error) {
            FailOnDisk(error);
        }
        base::LogWarning("[SaveCopies] the save {} came back from its last good copy", dbName);
    } else {
        base::LogWarning("[SaveCopies] the save {} has no good copy: a new garden begins", dbName);
        MarkUnweighed(dbName, recovery);
    }
    auto connection = SchemaBootstrap::OpenUserDb(dbName);
    base::Global<State>().recovery = std::move(recovery);
    return connection;
}

}  // namespace

fs::path CopyPath(const std::string& dbName) {
    return SchemaBootstrap::UserDbPath(dbName).string() + std::string(kCopyEnding);
}

std::unique_ptr<SqlConnection> OpenOrRecover(const std::string& dbName, bool wasMade) {
    const fs::path file = SchemaBootstrap::UserDbPath(dbName);
    std::error_code unknown;
    const fs::file_status status = fs::status(file, unknown);
    fs::path setAsideAs;
    if (std::error_code missing; fs::is_regular_file(status) && fs::file_size(file, missing) > 0 && !missing) {
        if (auto connection = OpenIfWhole(dbName)) return connection;
        setAsideAs = SchemaBootstrap::SetAside(file);
    } else if (fs::exists(status)) {
        setAsideAs = SchemaBootstrap::SetAside(file);
    } else if ((!wasMade || WasCutShortBeingMade(dbName)) && !fs::exists(CopyPath(dbName))) {
        return SchemaBootstrap::OpenUserDb(dbName);  // a new save
    } else if (AnyCompanion(file)) {
        setAsideAs = SchemaBootstrap::SetAside(file);  // a journal without its save would be read into the copy
    }
    base::LogError("[SaveCopies] the save {} was {}", dbName,
                   setAsideAs.empty() ? "missing" : "damaged, and was set aside as " + setAsideAs.filename().string());
    return BringBack(dbName, std::move(setAsideAs));
}

bool Keep(SqlConnection& save, const std::string& dbName) {
    const fs::path copy = CopyPath(dbName);
    const fs::path draft = copy.string() + ".new";
    try {
        if (!SchemaBootstrap::IsWhole(save)) {
            base::LogError("[SaveCopies] the save {} fails its check: its last good copy stays as it is", dbName);
            return false;
        }
        fs::remove(draft);
        {
            const std::unique_ptr<SQLite::Database> target = OpenDatabaseFile(draft);
            sqlite3_backup* backup =
                sqlite3_backup_init(target->getHandle(), "main", save.Database().getHandle(), "main");
            if (!backup) throw std::runtime_error(sqlite3_errmsg(target->getHandle()));
            sqlite3_backup_step(backup, -1);  // in one transaction, on the disk once it commits
            if (const int result = sqlite3_backup_finish(backup); result != SQLITE_OK) {
                throw std::runtime_error(sqlite3_errstr(result));
            }
            // A file of its own, with no journal beside it to be lost or read by another.
            target->exec("PRAGMA journal_mode = DELETE;");
        }
        fs::rename(draft, copy);
        platform::FlushFolder(copy.parent_path());
        Stamp(copy, base::UnixNowMs());
        return true;
    } catch (const std::exception& error) {
        base::LogWarning("[SaveCopies] the save {} could not be copied, and its last good copy stays: {}", dbName,
                         error.what());
        std::error_code ignored;
        fs::remove(draft, ignored);
        return false;
    }
}

fs::path NewGardenMarkPath(const std::string& dbName) {
    return SchemaBootstrap::UserDbPath(dbName).string() + std::string(kNewGardenEnding);
}

bool AwaitsBackEndCopy(const std::string& dbName) {
    std::error_code unknown;
    return !dbName.empty() && fs::exists(NewGardenMarkPath(dbName), unknown);
}

std::optional<std::int64_t> AwaitedCopyTakenAt(const std::string& dbName) {
    const std::optional<std::string> mark = engine::ReadOwnFile(NewGardenMarkPath(dbName));
    return mark ? base::ParseInt64(*mark) : std::nullopt;
}

bool AwaitedCopyIsUndated(const std::string& dbName) {
    return engine::ReadOwnFile(NewGardenMarkPath(dbName)) == kUndatedMark;
}

void BackEndCopySeen(const std::string& dbName) {
    std::error_code unknown;
    if (fs::remove(NewGardenMarkPath(dbName), unknown)) {
        base::Log("[SaveCopies] the garden of {} has been weighed against the back end's copy", dbName);
    }
}

std::optional<Recovery> TakeRecovery() {
    return std::exchange(base::Global<State>().recovery, std::nullopt);
}

Recovery* PendingRecovery() {
    std::optional<Recovery>& recovery = base::Global<State>().recovery;
    return recovery ? &*recovery : nullptr;
}

Recovery& RecoveryToTell() {
    std::optional<Recovery>& recovery = base::Global<State>().recovery;
    if (!recovery) recovery.emplace();
    return *recovery;
}

}  // namespace game::SaveCopies
