#include "store/user/save_copies.h"

#include <sqlite3.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

#include "base/calendar.h"
#include "base/files.h"
#include "base/global.h"
#include "base/json.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/files/own_file.h"
#include "engine/scene/frame.h"
#include "platform/device.h"
#include "platform/disk_flush.h"
#include "platform/store/durable_file.h"
#include "store/schema/migration.h"
#include "store/schema/schema_bootstrap.h"
#include "store/sql/sql_connection.h"
#include "store/user/save_copy_worker.h"

namespace game::SaveCopies {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUndatedMark = "undated";  // in the mark, for a copy whose date says nothing
constexpr const char* kCompanionEndings[] = {"-journal", "-wal", "-shm"};
constexpr const char* kNoCopyEnding = "set-aside";  // what stood at the copy's name and was none

using SchemaBootstrap::Layout;

// A copy copies this many pages between its looks at whether it is still wanted.
constexpr int kPagesAStep = 128;
// How long a copy waits for its save's file while another connection holds its lock: a save that closes folds its
// journal into the file under that lock, which waits on the disk, and a copy asked for just before must not fail of it.
constexpr std::chrono::seconds kLockedAtMost{10};

struct State {
    std::optional<Recovery> recovery;  // since the player was last told
    std::function<void(CopyStage)> copyStageHook;
};

std::atomic<ReadFault> readFault = nullptr;

// What stands at the copy's name, for a save that needs it.
enum class Copy {
    None,
    Good,
    Damaged,   // as good as none; the next copy is made over it
    NoGarden,  // another kind of database, or one with no tables at all: no copy
};
bool TellCopies(SaveCopyWorker& worker);

// The copies' thread. At the game's end it makes every copy still asked for, and the log is told what became of them.
struct Copies {
    SaveCopyWorker worker;
    ~Copies() {
        worker.Finish();
        TellCopies(worker);
    }
};

SaveCopyWorker& Worker() {
    return base::Global<Copies>().worker;
}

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

// A copy laid out as ours in which no table of the garden holds a row has nothing to bring back: every copy that the
// game makes is taken once the sign-in has given the garden its first rows. What keeps the layout's own steps and the
// save's revisions is no garden.
bool HoldsAGarden(SqlConnection& connection) {
    const SqlResult tables = connection.Query(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
        "AND name NOT IN ('schema_migrations', 'snapshot_meta');");
    return std::ranges::any_of(tables.rows, [&](const SqlValues& row) {
        std::string quoted = row.at(0).AsText();
        for (std::size_t at = 0; (at = quoted.find('"', at)) != std::string::npos; at += 2) quoted.insert(at, 1, '"');
        return connection.Scalar(fmt::format("SELECT EXISTS (SELECT 1 FROM \"{}\");", quoted)).AsInt() != 0;
    });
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
            if (!SchemaBootstrap::IsWhole(connection)) return;
            found = HoldsAGarden(connection) ? Copy::Good : Copy::NoGarden;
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
            // One with no tables yet was cut short as an older build made it, and has lost nothing; but a save that
            // has a copy was whole once, and one emptied since is damaged.
            if (const Layout layout = LayoutOfSave(check); layout == Layout::Newer) {
                throw MadeByNewerVersion(file);
            } else if (layout == Layout::Foreign) {
                return base::LogError("[SaveCopies] the save {} is no save of this game", dbName);
            } else if (std::error_code unknown; layout == Layout::Empty && fs::exists(CopyPath(dbName), unknown)) {
                return base::LogError("[SaveCopies] the save {} holds nothing, and its copy is there", dbName);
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

// What the notice tells, as it stands on the disk: the names that went aside, without their folder.
struct Notice {
    std::optional<std::int64_t> copyTakenAt;
    bool copyUndated = false;
    std::string setAsideAs;
    std::string copySetAsideAs;
    FIELDS(copyTakenAt, copyUndated, setAsideAs, copySetAsideAs);
};

// Written first, so that the garden put in place next never goes to the back end unweighed, and is told of until the
// player has read so.
void MarkUnweighed(const std::string& dbName, const Recovery& recovery) {
    Tell(dbName, recovery);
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

// A save that went aside as damaged before its copy took its place (the launch ended there, or the disk refused the
// copy) is damaged still, not missing: its notice, due until the player has tapped it, names where it went.
fs::path AsideToldOf(const std::string& dbName) {
    const std::optional<std::string> kept = engine::ReadOwnFile(NoticePath(dbName));
    if (!kept) return {};
    Notice notice;
    try {
        notice = base::FromJsonText<Notice>(*kept);
    } catch (const std::exception&) {
        return {};  // dropped with a word in the log when it is taken
    }
    if (notice.setAsideAs.empty()) return {};
    const fs::path aside = SchemaBootstrap::UserDbPath(dbName).parent_path() / fs::path(notice.setAsideAs).filename();
    std::error_code unknown;
    return fs::exists(fs::symlink_status(aside, unknown)) ? aside : fs::path();
}

// The damaged save goes aside under the name that its notice gives, once that is on the disk.
void SetAsideTold(const std::string& dbName, Recovery& recovery, bool goesAside) {
    if (!goesAside || recovery.setAsideAs.empty()) return;
    const fs::path aside = SchemaBootstrap::SetAside(SchemaBootstrap::UserDbPath(dbName));
    if (aside == recovery.setAsideAs) return;
    recovery.setAsideAs = aside;
    Tell(dbName, recovery);
}

// The damaged save goes aside: its copy takes its place, durably, or a new garden begins. What held no garden at
// the copy's name goes aside under a name of its own, kept as it is, so that the new garden has copies of its own.
std::unique_ptr<SqlConnection> BringBack(const std::string& dbName, fs::path setAsideAs, bool goesAside, Copy found) {
    const fs::path file = SchemaBootstrap::UserDbPath(dbName);
    const fs::path copy = CopyPath(dbName);
    Recovery recovery{.setAsideAs = std::move(setAsideAs)};
    if (found == Copy::NoGarden) {
        recovery.copySetAsideAs = SchemaBootstrap::SetAside(copy, kNoCopyEnding);
        base::LogWarning("[SaveCopies] the last good copy of {} held no garden, and was set aside as {}", dbName,
                         recovery.copySetAsideAs.filename().string());
    }
    if (found == Copy::Good) {
        DateBroughtBackCopy(copy, recovery);
        MarkUnweighed(dbName, recovery);
        SetAsideTold(dbName, recovery, goesAside);
        try {
            platform::ReplaceFileDurablyWithCopyOf(file, copy);  // a step at a time: a garden may outgrow any one read
        } catch (const fs::filesystem_error& error) {
            if (error.path1() == copy) throw CopyUnreadable(copy, error.code());
            FailOnDisk(error);
        }
        base::LogWarning("[SaveCopies] the save {} came back from its last good copy", dbName);
    } else {
        base::LogWarning("[SaveCopies] the save {} has no good copy: a new garden begins", dbName);
        MarkUnweighed(dbName, recovery);
        SetAsideTold(dbName, recovery, goesAside);
    }
    auto connection = SchemaBootstrap::OpenUserDb(dbName);
    base::Global<State>().recovery = std::move(recovery);
    return connection;
}

// What the worker needs to make a copy: it reads none of the run's globals.
struct CopyToMake {
    fs::path save;
    fs::path copy;
    std::int64_t takenAt = 0;  // Unix ms on the game's clock when the copy was asked for
    std::function<void(CopyStage)> reached;
};

void RemoveDraft(const fs::path& draft) {
    std::error_code ignored;
    for (const char* ending : {"", "-journal", "-wal", "-shm"}) fs::remove(draft.string() + ending, ignored);
}

// While the file is locked, the database calls this again and again: the copy waits a little each time, for as long as
// it is wanted and no longer than kLockedAtMost, and then reads on or fails as the lock answers.
class WaitWhileLocked {
public:
    WaitWhileLocked(CopyStop& stop, sqlite3* database) : _stop(stop), _database(database) {
        sqlite3_busy_handler(database, &WaitWhileLocked::Again, this);
    }
    ~WaitWhileLocked() { sqlite3_busy_handler(_database, nullptr, nullptr); }
    WaitWhileLocked(const WaitWhileLocked&) = delete;
    WaitWhileLocked& operator=(const WaitWhileLocked&) = delete;

private:
    static int Again(void* self, int tries) {
        auto& waiting = *static_cast<WaitWhileLocked*>(self);
        const auto now = std::chrono::steady_clock::now();
        if (tries == 0) waiting._since = now;
        if (waiting._stop.Asked() || now - waiting._since >= kLockedAtMost) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(tries < 10 ? 1 : 5));
        return 1;
    }

    CopyStop& _stop;
    sqlite3* _database;
    std::chrono::steady_clock::time_point _since;
};

// The connection that a stop breaks into, for as long as the copy uses it.
struct Watched {
    Watched(CopyStop& stop, sqlite3* database) : stop(stop) { stop.Watch(database); }
    ~Watched() { stop.Watch(nullptr); }
    CopyStop& stop;
};

// The database's own backup, a step of pages at a time, from the save's read transaction into the draft.
struct Backup {
    Backup(SQLite::Database& draft, SQLite::Database& save)
        : backup(sqlite3_backup_init(draft.getHandle(), "main", save.getHandle(), "main")) {
        if (!backup) throw std::runtime_error(sqlite3_errmsg(draft.getHandle()));
    }
    ~Backup() {
        if (backup) sqlite3_backup_finish(backup);
    }
    // False once every page is copied.
    bool Step() {
        const int stepped = sqlite3_backup_step(backup, kPagesAStep);
        if (stepped == SQLITE_OK) return true;
        if (stepped != SQLITE_DONE) throw std::runtime_error(sqlite3_errstr(stepped));
        const int finished = sqlite3_backup_finish(std::exchange(backup, nullptr));
        if (finished != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(finished));
        return false;
    }
    sqlite3_backup* backup;
};

// On the worker, from a connection of its own. The save is read in one read transaction, so the check and the copy
// see the same save, whatever the game writes meanwhile (its journal keeps the state that they read). A draft left by
// a kill is made afresh; the copy is on the disk under the draft's name before it takes its own, so a kill at any
// moment leaves the earlier copy whole.
// On the worker, before anything is written at the copy's name: a copy that cannot be read may be all that is left of
// a garden, and is never written over (an error that says why); one that holds no copy of this version's (another
// database, one that a newer version laid out) goes aside under a name of its own, which is answered; a damaged one of
// its own is as good as none.
std::string ClearTheCopysPlace(const fs::path& copy, fs::path& setAside) {
    std::error_code unknown;
    if (!fs::is_regular_file(fs::symlink_status(copy, unknown))) return "";
    if (const int why = ReadError(copy); why != 0) {
        return fmt::format("the last good copy cannot be read, and is not written over: {}",
                           std::generic_category().message(why));
    }
    try {
        const std::unique_ptr<SQLite::Database> opened = OpenDatabaseFileToRead(copy);
        const Layout layout = SchemaBootstrap::LayoutOf(*opened, MigrationRegistry::PerUser());
        if (layout == Layout::Ours || layout == Layout::Empty) return "";
    } catch (const SQLite::Exception&) {
        return "";
    }
    setAside = SchemaBootstrap::MoveAside(copy, kNoCopyEnding);
    return "";
}

CopyOutcome Make(const CopyToMake& asked, CopyStop& stop) {
    const auto reached = [&](CopyStage stage) {
        if (asked.reached) asked.reached(stage);
        if (stop.Asked()) throw std::runtime_error("no longer wanted");
    };
    const fs::path draft = asked.copy.string() + ".new";
    fs::path setAside;
    try {
        if (std::string refused = ClearTheCopysPlace(asked.copy, setAside); !refused.empty())
            return {.end = CopyEnd::Failed, .why = std::move(refused)};
        // Never made here: a save that has gone stays gone.
        const std::unique_ptr<SQLite::Database> opened = OpenDatabaseFile(asked.save, /*makeIfMissing=*/false);
        SQLite::Database& save = *opened;
        const WaitWhileLocked waitingForSave(stop, save.getHandle());
        const Watched watchingSave(stop, save.getHandle());
        save.exec("BEGIN;");
        if (SQLite::Statement check(save, "PRAGMA quick_check;");
            !check.executeStep() || check.getColumn(0).getString() != "ok") {
            return {.end = CopyEnd::SaveFailsCheck};
        }
        reached(CopyStage::Checked);
        RemoveDraft(draft);
        {
            const std::unique_ptr<SQLite::Database> made = OpenDatabaseFile(draft);
            SQLite::Database& target = *made;
            const Watched watchingDraft(stop, target.getHandle());
            target.exec("PRAGMA synchronous = FULL;");  // on the disk once it commits
            for (Backup backup(target, save); backup.Step();) reached(CopyStage::Stepped);
            // A file of its own, with no journal beside it to be lost or read by another.
            target.exec("PRAGMA journal_mode = DELETE;");
        }
        save.exec("COMMIT;");
        reached(CopyStage::Drafted);
        fs::rename(draft, asked.copy);
        platform::FlushFolder(asked.copy.parent_path());
        Stamp(asked.copy, asked.takenAt);
        return {.end = CopyEnd::Made, .setAside = setAside.filename().string()};
    } catch (const std::exception& error) {
        RemoveDraft(draft);
        const auto* refused = dynamic_cast<const SQLite::Exception*>(&error);
        // A page too damaged to be read stops the check itself.
        const bool damaged =
            refused && (refused->getErrorCode() == SQLITE_CORRUPT || refused->getErrorCode() == SQLITE_NOTADB);
        return {.end = stop.Asked() ? CopyEnd::Stopped
                       : damaged    ? CopyEnd::SaveFailsCheck
                                    : CopyEnd::Failed,
                .why = error.what(),
                .setAside = setAside.filename().string()};
    }
}

void LogNotCopied(const std::string& dbName, const std::string& why) {
    base::LogWarning("[SaveCopies] the save {} could not be copied, and its last good copy stays: {}", dbName, why);
}

// On the main thread: what became of the copies made since it last looked goes to the log. Answers whether the
// last of them was made.
bool TellCopies(SaveCopyWorker& worker) {
    bool made = false;
    for (const CopyOutcome& outcome : worker.TakeOutcomes()) {
        made = outcome.end == CopyEnd::Made;
        if (!outcome.setAside.empty()) {
            base::LogWarning(
                "[SaveCopies] what stood at the last good copy's name of {} was no copy of this version's, "
                "and was set aside as {}",
                outcome.dbName, outcome.setAside);
        }
        switch (outcome.end) {
            case CopyEnd::Made: break;
            case CopyEnd::SaveFailsCheck:
                base::LogError("[SaveCopies] the save {} fails its check: its last good copy stays as it is",
                               outcome.dbName);
                break;
            case CopyEnd::Stopped:
                base::Log("[SaveCopies] the copy of {} was no longer wanted, and stopped", outcome.dbName);
                break;
            case CopyEnd::Failed: LogNotCopied(outcome.dbName, outcome.why);
        }
    }
    return made;
}

bool TellCopies() {
    return TellCopies(Worker());
}

const engine::FrameSystem kCopiesTold(engine::Phase::Input, [] { TellCopies(); });

}  // namespace

fs::path CopyPath(const std::string& dbName) {
    return SchemaBootstrap::UserDbPath(dbName).string() + std::string(kCopyEnding);
}

std::unique_ptr<SqlConnection> OpenOrRecover(const std::string& dbName, bool wasMade) try {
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
    // Told before it goes aside: a launch ended between the two, or a disk that refuses the notice, leaves the damaged
    // save in its place, to be told of as damaged again.
    const fs::path setAsideAs = damaged ? SchemaBootstrap::FreeAsideName(file) : AsideToldOf(dbName);
    base::LogError("[SaveCopies] the save {} is {}", dbName,
                   setAsideAs.empty() ? "missing"
                   : damaged          ? "damaged, and goes aside as " + setAsideAs.filename().string()
                                      : "damaged, and went aside as " + setAsideAs.filename().string());
    return BringBack(dbName, setAsideAs, damaged, found);
} catch (const fs::filesystem_error& error) {  // a folder that refuses even a look at what it holds
    FailOnDisk(error);
}

void Keep(const std::string& dbName) {
    TellCopies();
    try {
        Worker().Ask(dbName, [copy = CopyToMake{.save = SchemaBootstrap::UserDbPath(dbName),
                                                .copy = CopyPath(dbName),
                                                .takenAt = base::UnixNowMs(),
                                                .reached = base::Global<State>().copyStageHook}](CopyStop& stop) {
            return Make(copy, stop);
        });
    } catch (const std::exception& error) {  // the copies' thread could not be started
        LogNotCopied(dbName, error.what());
    }
}

bool FinishCopies() {
    Worker().Finish();
    return TellCopies();
}

void CancelCopy(const std::string& dbName) {
    Worker().Cancel(dbName);
    TellCopies();
}

void OnCopyStage(std::function<void(CopyStage)> hook) {
    base::Global<State>().copyStageHook = std::move(hook);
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

bool AwaitedCopyIsUndated(const std::string& dbName) {
    return engine::ReadOwnFile(NewGardenMarkPath(dbName)) == kUndatedMark;
}

void BackEndCopySeen(const std::string& dbName) {
    std::error_code unknown;
    if (fs::remove(NewGardenMarkPath(dbName), unknown)) {
        base::Log("[SaveCopies] the garden of {} has been weighed against the back end's copy", dbName);
    }
}

fs::path NoticePath(const std::string& dbName) {
    return SchemaBootstrap::UserDbPath(dbName).string() + std::string(kNoticeEnding);
}

void Tell(const std::string& dbName, const Recovery& recovery) {
    const Notice notice{.copyTakenAt = recovery.copyTakenAt,
                        .copyUndated = recovery.copyUndated,
                        .setAsideAs = recovery.setAsideAs.filename().string(),
                        .copySetAsideAs = recovery.copySetAsideAs.filename().string()};
    try {
        platform::ReplaceFileDurably(NoticePath(dbName), base::ToJsonText(notice));
    } catch (const fs::filesystem_error& error) {
        FailOnDisk(error);
    }
}

// One that cannot be read (which no kill leaves) is dropped with a word in the log: the garden is there, and told of a
// time that is lost, the player would be told wrong.
std::optional<Recovery> TakeNoticeDue(const std::string& dbName) {
    std::optional<Recovery> recovery = TakeRecovery();
    const std::optional<std::string> kept = engine::ReadOwnFile(NoticePath(dbName));
    if (!kept) return recovery;
    Notice notice;
    try {
        notice = base::FromJsonText<Notice>(*kept);
    } catch (const std::exception& error) {
        base::LogWarning("[SaveCopies] the notice of {} cannot be read, and is dropped: {}", dbName, error.what());
        NoticeRead(dbName);
        return recovery;
    }
    const fs::path folder = SchemaBootstrap::UsersDirPath();
    return Recovery{.copyTakenAt = notice.copyTakenAt,
                    .setAsideAs = notice.setAsideAs.empty() ? fs::path() : folder / notice.setAsideAs,
                    .copyUndated = notice.copyUndated,
                    .copySetAsideAs = notice.copySetAsideAs.empty() ? fs::path() : folder / notice.copySetAsideAs};
}

void NoticeRead(const std::string& dbName) {
    std::error_code unknown;
    if (fs::remove(NoticePath(dbName), unknown)) base::Log("[SaveCopies] the notice of {} was read", dbName);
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
