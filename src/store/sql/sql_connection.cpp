#include "store/sql/sql_connection.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <system_error>

#include "base/disk_full.h"
#include "base/log.h"
#include "base/strings.h"
#include "store/logic/clamped_math.h"
#include "store/sql/refused_calls.h"

namespace game {
namespace {

SqlValue ValueOfCell(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            return std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
        }
    }
}

// The database tells the disk's refusals apart only so far: it reports a write over the player's quota, or past the
// largest file the system lets grow, as an I/O error, and a file that it had no room to make as one not opened. The
// refused call's own error says that the disk was full.
struct Trouble {
    std::optional<DiskTrouble> kind;
    std::string reason;  // the system's, when it gave one
};

Trouble TroubleOf(int code, int systemError) {
    const std::error_code why(systemError, std::generic_category());
    const std::string reason = systemError == 0 ? std::string() : why.message();
    switch (code & 0xff) {
        case SQLITE_FULL: return {DiskTrouble::Full, {}};
        case SQLITE_READONLY:
        case SQLITE_PERM: return {DiskTrouble::ReadOnly, {}};
        case SQLITE_CANTOPEN: return {base::IsDiskFull(why) ? DiskTrouble::Full : DiskTrouble::ReadOnly, reason};
        case SQLITE_IOERR: return {base::IsDiskFull(why) ? DiskTrouble::Full : DiskTrouble::Failing, reason};
        default: return {};
    }
}

// Judged by the error of the call that the disk refused, as the layer under the database kept it.
Trouble TroubleOf(int code, const RefusedCalls& refused) {
    return TroubleOf(code, refused.SystemErrorOf(code));
}

[[noreturn]] void Fail(const std::string& file, const SQLite::Exception& error, const Trouble& trouble) {
    const int code = error.getErrorCode();
    if (error.getExtendedErrorCode() == SQLITE_CANTOPEN_SYMLINK) {
        throw StoreError(fmt::format("'{}' is a link, not a file, and is not opened", file));
    }
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
        throw StoreError(
            fmt::format("The saved data in '{}' is damaged and was left as it is: {}", file, error.what()));
    }
    const std::string reason = trouble.kind && !trouble.reason.empty() ? ": " + trouble.reason : std::string();
    throw StoreError(fmt::format("{}{} ('{}')", error.what(), reason, file), trouble.kind);
}

void Refused(DiskTrouble trouble, WriteKind kind) {
    base::OnWriteRefused().Raise({trouble, kind});
}

// A statement that changes rows. The schema's own statements (its tables, its settings) are none of the player's.
bool Writes(sqlite3_stmt* statement, const std::string& sql) {
    if (sqlite3_stmt_readonly(statement)) return false;
    const std::string text = base::ToUpper(base::Trim(sql).substr(0, 8));
    return text.starts_with("INSERT") || text.starts_with("UPDATE") || text.starts_with("DELETE") ||
           text.starts_with("REPLACE");
}

// The database refuses a name with a link anywhere in it: its folders are named as they really lie, so that a data
// folder moved to another disk and linked back is still the player's, and only a link at the file itself (or at a
// journal beside it) is refused, which would have the game write a file outside its folder.
std::filesystem::path WithoutLinkedFolders(const std::filesystem::path& file) {
    std::error_code unknown;
    const std::filesystem::path folder =
        std::filesystem::weakly_canonical(std::filesystem::absolute(file).parent_path(), unknown);
    return unknown ? file : folder / file.filename();
}

}  // namespace

void FailOnDisk(const std::filesystem::filesystem_error& error) {
    const DiskTrouble trouble = base::TroubleOf(error.code());
    Refused(trouble, WriteKind::Aside);
    throw StoreError(error.what(), trouble);
}

std::int64_t SqlValue::AsInt64() const {
    if (const auto* real = std::get_if<double>(&_value)) {
        return TruncateToInt64(*real);
    }
    const auto* number = std::get_if<std::int64_t>(&_value);
    return number ? *number : 0;
}

int SqlValue::AsInt() const {
    return base::ClampToInt(AsInt64());
}

double SqlValue::AsDouble() const {
    const auto* real = std::get_if<double>(&_value);
    return real ? *real : static_cast<double>(AsInt64());
}

std::string SqlValue::AsText() const {
    if (const auto* text = std::get_if<std::string>(&_value)) {
        return *text;
    }
    if (const auto* real = std::get_if<double>(&_value)) {
        return fmt::to_string(*real);
    }
    return IsNull() ? std::string() : fmt::to_string(AsInt64());
}

std::string Placeholders(size_t count) {
    return base::Join(std::vector<std::string>(count, "?"), ",");
}

std::unique_ptr<SQLite::Database> OpenDatabaseFile(const std::filesystem::path& file, bool makeIfMissing) {
    return std::make_unique<SQLite::Database>(
        WithoutLinkedFolders(file).string(),
        SQLite::OPEN_READWRITE | (makeIfMissing ? SQLite::OPEN_CREATE : 0) | SQLITE_OPEN_NOFOLLOW, 0,
        RefusedCallsLayer());
}

// A kill in the middle of a write in the rollback journal's mode leaves the journal beside the file, holding the pages
// as they were before it, while some of the file's may already be the write's. Only a connection that may write puts
// them back, as the first read of any opening does; one that only reads is refused the file, which would be taken for
// one that the folder's rights keep from being written. The game's lock on its folder keeps every other writer away.
void RollBackAWriteCutShort(const std::filesystem::path& file) {
    std::error_code unknown;
    const std::filesystem::path journal = file.string() + "-journal";
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, unknown)) ||
        std::filesystem::file_size(journal, unknown) == 0 || unknown)
        return;
    try {
        OpenDatabaseFile(file, /*makeIfMissing=*/false)->exec("SELECT 1 FROM sqlite_master LIMIT 1;");
    } catch (const SQLite::Exception& error) {
        // A folder that may not be written keeps the journal from being removed once it is rolled back: the opening
        // to read says so, in the words of a folder that cannot be written, not of a failing disk.
        if (error.getExtendedErrorCode() != SQLITE_IOERR_DELETE) throw;
    }
}

std::unique_ptr<SQLite::Database> OpenDatabaseFileToRead(const std::filesystem::path& file) {
    RollBackAWriteCutShort(file);
    return std::make_unique<SQLite::Database>(WithoutLinkedFolders(file).string(),
                                              SQLite::OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, 0, RefusedCallsLayer());
}

SqlConnection::SqlConnection(const std::filesystem::path& file, Access access) {
    const RefusedCalls refused;
    try {
        _database = access == Access::ReadOnly ? OpenDatabaseFileToRead(file) : OpenDatabaseFile(file);
    } catch (const SQLite::Exception& error) {
        const Trouble trouble = TroubleOf(error.getExtendedErrorCode(), refused);
        // An opening, told so; and as more by whoever opened, where it is more (FailOnDisk).
        if (trouble.kind) Refused(*trouble.kind, WriteKind::Aside);
        Fail(file.string(), error, trouble);
    }
}

SqlConnection::~SqlConnection() = default;

int SqlConnection::Execute(const std::string& sql, const SqlValues& parameters) {
    Run(sql, parameters);
    return _database->getChanges();
}

void SqlConnection::ExecuteScript(const std::string& sql) {
    RequireLiveTransaction();
    const RefusedCalls refused;
    try {
        _database->exec(sql);
    } catch (const SQLite::Exception& error) {
        Failed(error, refused);
    }
}

SqlResult SqlConnection::Query(const std::string& sql, const SqlValues& parameters) {
    return Run(sql, parameters);
}

SqlValue SqlConnection::Scalar(const std::string& sql, const SqlValues& parameters) {
    const SqlResult result = Run(sql, parameters);
    return result.rows.empty() ? SqlValue() : result.rows.front().front();
}

SqlResult SqlConnection::Run(const std::string& sql, const SqlValues& parameters) {
    RequireLiveTransaction();
    const RefusedCalls refused;
    sqlite3* database = _database->getHandle();
    const auto check = [&](int code) {
        if (code != SQLITE_OK) throw SQLite::Exception(database, code);
    };
    try {
        sqlite3_stmt* statement = Prepared(sql);
        // A write says what it is to the player by its transaction, which alone tells what became of it, kept only
        // where it changed something: one by itself says nothing, and is told as nothing.
        if (!_kind && Writes(statement, sql)) {
            base::ReportFailure("SqlConnection",
                                fmt::format("a write outside a transaction says nothing of what it is: {}", sql));
        }
        // Whatever happens, it is left as if new, so that it holds no read of the file open and a parameter left
        // unbound reads NULL.
        struct ResetAfter {
            sqlite3_stmt* statement;
            ~ResetAfter() {
                sqlite3_reset(statement);
                sqlite3_clear_bindings(statement);
            }
        } reset{statement};
        int position = 0;
        for (const SqlValue& parameter : parameters) {
            ++position;
            std::visit(
                [&]<class T>(const T& value) {
                    if constexpr (std::is_same_v<T, std::monostate>) {
                        check(sqlite3_bind_null(statement, position));
                    } else if constexpr (std::is_same_v<T, std::int64_t>) {
                        check(sqlite3_bind_int64(statement, position, value));
                    } else if constexpr (std::is_same_v<T, double>) {
                        check(sqlite3_bind_double(statement, position, value));
                    } else {
                        check(sqlite3_bind_text(statement, position, value.data(), static_cast<int>(value.size()),
                                                SQLITE_TRANSIENT));
                    }
                },
                parameter._value);
        }

        const auto step = [&] {
            const int code = sqlite3_step(statement);
            if (code != SQLITE_ROW && code != SQLITE_DONE) throw SQLite::Exception(database, code);
            return code == SQLITE_ROW;
        };
        // The columns are known after the first step: a kept statement whose tables' layout has changed since it
        // was compiled is compiled again there.
        bool hasRow = step();
        SqlResult result;
        const int columnCount = sqlite3_column_count(statement);
        for (int column = 0; column < columnCount; ++column) {
            const char* name = sqlite3_column_name(statement, column);
            result.columns.emplace_back(name ? name : "");
        }
        for (; hasRow; hasRow = step()) {
            SqlValues& row = result.rows.emplace_back();
            for (int column = 0; column < columnCount; ++column) row.push_back(ValueOfCell(statement, column));
        }
        return result;
    } catch (const SQLite::Exception& error) {
        Failed(error, refused);
    }
}

// Within a transaction its outermost level tells what became of it. A statement by itself is a read (or a fault,
// reported), which says nothing of what it is to the player: its caller, who knows why it reads, tells of the disk's
// refusal (StoreError::trouble).
void SqlConnection::Failed(const SQLite::Exception& error, const RefusedCalls& refused) {
    const Trouble trouble = TroubleOf(error.getExtendedErrorCode(), refused);
    _lastFailure = error.what();
    _lastTrouble = trouble.kind;
    if (trouble.kind && _kind) _refusedWithin = trouble.kind;
    Fail(_database->getFilename(), error, trouble);
}

sqlite3_stmt* SqlConnection::Prepared(const std::string& sql) {
    constexpr size_t kMostKept = 256;  // a statement written with its values in it is seldom asked again
    if (const auto kept = _statements.find(sql); kept != _statements.end()) return kept->second.get();
    sqlite3_stmt* compiled = nullptr;
    sqlite3* database = _database->getHandle();
    if (const int code = sqlite3_prepare_v2(database, sql.c_str(), static_cast<int>(sql.size()), &compiled, nullptr);
        code != SQLITE_OK) {
        sqlite3_finalize(compiled);
        throw SQLite::Exception(database, code);
    }
    std::unique_ptr<sqlite3_stmt, Finalize> statement(compiled);
    if (_statements.size() >= kMostKept) _statements.clear();
    return _statements.emplace(sql, std::move(statement)).first->second.get();
}

void SqlConnection::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// The outermost level knows what became of the write: kept, or refused whole, as the weightiest kind of its levels.
// A write aside within the player's action is the action's, refused with it; a paid order's crediting within anything
// is the paid order's. The player's action within a write aside is a writer that says the wrong thing of itself (an
// aside's work never holds a tap of the player's), reported as the fault it is and told as the action, which is never
// let pass unsaid. One kept whose caller tolerated a statement the disk refused within it is a kept action, told as
// what it is: a write aside refused.
void SqlConnection::RunInTransaction(WriteKind kind, const std::function<void()>& work) {
    if (_kind) {
        if (kind == WriteKind::PlayersAction && *_kind == WriteKind::Aside) {
            base::ReportFailure("SqlConnection", "the player's action is written within a write aside");
        }
        if (base::WeightOf(kind) > base::WeightOf(*_kind)) _kind = kind;
        return RunLevel(work);
    }
    _kind = kind;
    _refusedWithin.reset();
    const struct Ended {
        std::optional<WriteKind>& kind;
        ~Ended() { kind.reset(); }
    } ended{_kind};
    const std::int64_t changesBefore = sqlite3_total_changes64(_database->getHandle());
    try {
        RunLevel(work);
    } catch (const StoreError& error) {
        if (const auto trouble = error.trouble ? error.trouble : _refusedWithin) Refused(*trouble, *_kind);
        throw;
    } catch (...) {
        if (_refusedWithin) Refused(*_refusedWithin, *_kind);
        throw;
    }
    if (_refusedWithin) return Refused(*_refusedWithin, WriteKind::Aside);
    if (sqlite3_total_changes64(_database->getHandle()) != changesBefore) base::OnWriteKept().Raise();
}

void SqlConnection::RunLevel(const std::function<void()>& work) {
    ExecuteScript("SAVEPOINT work;");
    ++_transactionDepth;
    try {
        work();
        ExecuteScript("RELEASE work;");
        --_transactionDepth;
    } catch (...) {
        const bool outermost = --_transactionDepth == 0;
        if (outermost) _putOnDiskAtCommit = false;
        RollBack(outermost);
        throw;
    }
    if (_transactionDepth == 0 && std::exchange(_putOnDiskAtCommit, false)) PutOnDisk();
}

// A checkpoint syncs the journal before it copies it into the database, and the database after. A reader of an older
// state (another program's: the game keeps one connection to a file) holds the copy back, and the sync with it; the
// journal, which the next opening reads back whole, is then synced by itself.
void SqlConnection::PutOnDisk() {
    if (_transactionDepth > 0) {
        _putOnDiskAtCommit = true;
        return;
    }
    const SqlValues checkpoint = Query("PRAGMA wal_checkpoint(PASSIVE);").rows.at(0);  // busy, journalled, copied
    if (checkpoint[0].AsInt() == 0 && checkpoint[1].AsInt64() == checkpoint[2].AsInt64()) return;
    sqlite3_file* journal = nullptr;
    sqlite3_file_control(_database->getHandle(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal);
    if (!journal || !journal->pMethods) return;  // no journal open: nothing waits in one
    const RefusedCalls refused;
    if (const int synced = journal->pMethods->xSync(journal, SQLITE_SYNC_NORMAL); synced != SQLITE_OK) {
        const Trouble trouble = TroubleOf(synced, refused);
        const DiskTrouble kind = trouble.kind.value_or(DiskTrouble::Failing);
        // Told by the transaction whose commit it follows; by itself (a database just made), by its caller, who knows
        // what it is to the player.
        throw StoreError(
            fmt::format("the journal of '{}' could not be put on the disk (error {}{}{})", _database->getFilename(),
                        synced, trouble.reason.empty() ? "" : ": ", trouble.reason),
            kind);
    }
}

// On a full disk the database gives the whole transaction up by itself. Should that error have been tolerated, the
// statements that follow would each commit on their own. The error names the failure that gave it up.
void SqlConnection::RequireLiveTransaction() const {
    if (_transactionDepth > 0 && sqlite3_get_autocommit(_database->getHandle()) != 0) {
        throw StoreError(fmt::format("the transaction was given up after an earlier failure: {} ('{}')", _lastFailure,
                                     _database->getFilename()),
                         _lastTrouble);
    }
}

// This may itself fail, harmlessly, when the transaction has been given up already.
void SqlConnection::RollBack(bool outermost) noexcept {
    _database->tryExec(outermost ? "ROLLBACK;" : "ROLLBACK TO work; RELEASE work;");
}

}  // namespace game
