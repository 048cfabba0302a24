#include "store/user/save_copies.h"

#include <sqlite3.h>

#include <SQLiteCpp/Database.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>

#include "base/calendar.h"
#include "base/files.h"
#include "base/global.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/files/own_file.h"
#include "platform/device.h"
#include "platform/disk_flush.h"
#include "platform/store/durable_file.h"
#include "store/schema/migration.h"
#include "store/schema/schema_bootstrap.h"
#include "store/sql/sql_connection.h"

namespace game::SaveCopies {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanionEndings[] = {"-wal", "-shm"};
constexpr const char* kNoCopyEnding = "set-aside";  // what stood at the copy's name and was none

using SchemaBootstrap::Layout;

struct State {
    std::optional<Recovery> recovery;  // since the player was last told
};

std::atomic<ReadFault> readFault = nullptr;

// What stands at the copy's name, for a save that needs it.
enum class Copy {
    None,
    Good,
    Damaged,   // as good as none; the next copy is made over it
    NoGarden,  // another kind of database, or one with no tables at all: no copy
};

// The copy keeps the time it was taken as its file's, on the game's clock, which the player's is.
void Stamp(const fs::path& copy, std::int64_t unixMs) {
    fs::last_write_time(copy, fs::file_time_type::clock::from_sys(base::FromUnixMs(unixMs)));
}

std::int64_t TakenAt(const fs::path& copy) {
    const auto time = fs::file_time_type::clock::to_sys(fs::last_write_time(copy));
    return std::chrono::floor<std::chrono::milliseconds>(time).time_since_epoch().count();
}

// The system's error that opening the file to read meets; 0 for none. Asked before the database opens it, which would
// take a refusal for the folder's.
int ReadError(const fs::path& file) {
    if (const ReadFault fault = readFault; fault) {
        if (const int why = fault(file); why != 0) return why;
    }
    errno = 0;
    std::FILE* opened = std::fopen(file.c_str(), "rb");
    if (!opened) return errno != 0 ? errno : EIO;
    std::fclose(opened);
    return 0;
}

Layout LayoutOfSave(SqlConnection& connection) {
    return SchemaBootstrap::LayoutOf(connection, MigrationRegistry::PerUser());
}

// Looked at without writing to it. One that cannot be read, or that a newer version laid out, stops the recovery
// before anything is moved: the garden may be there.
Copy LookAtCopy(const fs::path& copy) {
    std::error_code unknown;
    const fs::file_status status = fs::status(copy, unknown);
    if (!fs::exists(status)) return Copy::None;
    if (const int why = ReadError(copy); why != 0) throw CopyUnreadable(copy, {why, std::generic_category()});
    if (!fs::is_regular_file(status) || fs::file_size(copy, unknown) == 0) return Copy::Damaged;
    try {
        Copy found = Copy::Damaged;
        SchemaBootstrap::LookInto(copy, [&](SqlConnection& connection) {
            switch (LayoutOfSave(connection)) {
                case Layout::Newer: throw MadeByNewerVersion(copy);
                case Layout::Foreign:
                case Layout::Empty: found = Copy::NoGarden; return;
                case Layout::Ours: break;
            }
            found = SchemaBootstrap::IsWhole(connection) ? Copy::Good : Copy::Damaged;
        });
        return found;
    } catch (const MadeByNewerVersion&) {
        throw;
    } catch (const StoreError& error) {
        base::LogWarning("[SaveCopies] the last good copy {} cannot be read: {}", copy.filename().string(),
                         error.what());
        return Copy::Damaged;
    }
}

// Only a save that passes its check is used, checked before its layout is brought up to date, which would write to it:
// a damaged one, or another kind of database, is set aside as it is. One that a newer version laid out is left as it
// is, for that version to open.
std::unique_ptr<SqlConnection> OpenIfWhole(const std::string& dbName) {
    const fs::path file = SchemaBootstrap::UserDbPath(dbName);
    try {
        bool whole = false;
        SchemaBootstrap::LookInto(file, [&](SqlConnection& check) {
            // One with no tables yet was cut short as an older build made it, and has lost nothing.
            if (const Layout layout = LayoutOfSave(check); layout == Layout::Newer) {
                throw MadeByNewerVersion(file);
            } else if (layout == Layout::Foreign) {
                return base::LogError("[SaveCopies] the save {} is no save of this game", dbName);
            }
            whole = SchemaBootstrap::IsWhole(check);
            if (!whole) base::LogError("[SaveCopies] the save {} fails its check", dbName);
        });
        if (whole) return SchemaBootstrap::OpenUserDb(dbName);
    } catch (const MadeByNewerVersion&) {
        throw;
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
void MarkUnweighed(const std::string& dbName, std::optional<std::int64_t> copyTakenAt) {
    if (AwaitsBackEndCopy(dbName)) return;
    try {
        platform::ReplaceFileDurably(NewGardenMarkPath(dbName), copyTakenAt ? std::to_string(*copyTakenAt) : "");
    } catch (const fs::filesystem_error& error) {
        FailOnDisk(error);
    }
}

// The damaged save has gone aside: its copy takes its place, durably, or a new garden begins. What held no garden at
// the copy's name goes aside under a name of its own, kept as it is, so that the new garden has copies of its own.
std::unique_ptr<SqlConnection> BringBack(const std::string& dbName, fs::path setAsideAs, Copy found) {
    const fs::path file = SchemaBootstrap::UserDbPath(dbName);
    const fs::path copy = CopyPath(dbName);
    Recovery recovery{.setAsideAs = std::move(setAsideAs)};
    if (found == Copy::NoGarden) {
        recovery.copySetAsideAs = SchemaBootstrap::SetAside(copy, kNoCopyEnding);
        base::LogWarning("[SaveCopies] the last good copy of {} held no garden, and was set aside as {}", dbName,
                         recovery.copySetAsideAs.filename().string());
    }
    if (found == Copy::Good) {
        recovery.copyTakenAt = TakenAt(copy);
        MarkUnweighed(dbName, recovery.copyTakenAt);
        try {
            platform::ReplaceFileDurably(file, engine::ReadOwnFile(copy, base::kContentFileLimit).value());
        } catch (const fs::filesystem_error& error) {
            FailOnDisk(error);
        }
        base::LogWarning("[SaveCopies] the save {} came back from its last good copy", dbName);
    } else {
        base::LogWarning("[SaveCopies] the save {} has no good copy: a new garden begins", dbName);
        MarkUnweighed(dbName, std::nullopt);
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
    bool damaged = false;
    if (std::error_code missing; fs::is_regular_file(status) && fs::file_size(file, missing) > 0 && !missing) {
        if (auto connection = OpenIfWhole(dbName)) return connection;
        damaged = true;
    } else if (fs::exists(status)) {
        damaged = true;
    } else if ((!wasMade || WasCutShortBeingMade(dbName)) && !fs::exists(CopyPath(dbName))) {
        return SchemaBootstrap::OpenUserDb(dbName);  // a new save
    } else {
        damaged = AnyCompanion(file);  // a journal without its save would be read into the copy
    }
    const Copy found = LookAtCopy(CopyPath(dbName));
    const fs::path setAsideAs = damaged ? SchemaBootstrap::SetAside(file) : fs::path();
    base::LogError("[SaveCopies] the save {} was {}", dbName,
                   setAsideAs.empty() ? "missing" : "damaged, and was set aside as " + setAsideAs.filename().string());
    return BringBack(dbName, setAsideAs, found);
}

namespace {

// A copy that cannot be read is never written over: it may be all that is left of a garden. One that holds no copy of
// this version's (another database, one that a newer version laid out) goes aside under a name of its own first; a
// damaged one of its own is as good as none.
bool MayWriteTheCopy(const fs::path& copy) {
    std::error_code unknown;
    if (!fs::is_regular_file(copy, unknown)) return true;
    if (const int why = ReadError(copy); why != 0) {
        base::LogWarning("[SaveCopies] the last good copy {} cannot be read, and is not written over: {}",
                         copy.filename().string(), std::generic_category().message(why));
        return false;
    }
    try {
        Layout layout = Layout::Ours;
        SchemaBootstrap::LookInto(copy, [&](SqlConnection& connection) { layout = LayoutOfSave(connection); });
        if (layout == Layout::Ours || layout == Layout::Empty) return true;
    } catch (const StoreError&) {
        return true;
    }
    const fs::path aside = SchemaBootstrap::SetAside(copy, kNoCopyEnding);
    base::LogWarning("[SaveCopies] {} was no copy of this version's, and was set aside as {}", copy.filename().string(),
                     aside.filename().string());
    return true;
}

}  // namespace

bool Keep(SqlConnection& save, const std::string& dbName) {
    const fs::path copy = CopyPath(dbName);
    const fs::path draft = copy.string() + ".new";
    try {
        if (!MayWriteTheCopy(copy)) return false;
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

CopyUnreadable::CopyUnreadable(fs::path copy, std::error_code why)
    : StoreError(fmt::format("the last good copy '{}' cannot be read, and is left as it is: {}", copy.string(),
                             why.message())),
      copy(std::move(copy)),
      why(why) {}

void SetReadFault(ReadFault fault) {
    readFault = fault;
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
