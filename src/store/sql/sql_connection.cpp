#include "store/sql/sql_connection.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "base/global.h"
#include "base/strings.h"
#include "store/logic/clamped_math.h"

namespace game {
namespace {

SqlValue ValueOfCell(const SQLite::Column& cell) {
    if (cell.isNull()) {
        return {};
    }
    if (cell.isInteger()) {
        return std::int64_t{cell.getInt64()};
    }
    return cell.isFloat() ? SqlValue(cell.getDouble()) : SqlValue(cell.getString());
}

std::optional<DiskTrouble> TroubleOf(int code) {
    switch (code & 0xff) {
        case SQLITE_FULL: return DiskTrouble::Full;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN: return DiskTrouble::ReadOnly;
        case SQLITE_IOERR: return DiskTrouble::Failing;
        default: return std::nullopt;
    }
}

struct DiskTroubleListeners {
    base::Event<DiskTrouble> event;
};

[[noreturn]] void Fail(const std::string& file, const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    const std::optional<DiskTrouble> trouble = TroubleOf(error.getExtendedErrorCode());
    if (trouble) OnDiskTrouble().Raise(*trouble);
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
        throw StoreError(
            fmt::format("The saved data in '{}' is damaged and was left as it is: {}", file, error.what()));
    }
    throw StoreError(fmt::format("{} ('{}')", error.what(), file), trouble);
}

}  // namespace

base::Event<DiskTrouble>& OnDiskTrouble() {
    return base::Global<DiskTroubleListeners>().event;
}

void FailOnDisk(const std::filesystem::filesystem_error& error) {
    const std::error_code why = error.code();
    const DiskTrouble trouble = why == std::errc::no_space_on_device ? DiskTrouble::Full
                                : why == std::errc::read_only_file_system || why == std::errc::permission_denied
                                    ? DiskTrouble::ReadOnly
                                    : DiskTrouble::Failing;
    OnDiskTrouble().Raise(trouble);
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

SqlConnection::SqlConnection(const std::filesystem::path& file) {
    try {
        _database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    } catch (const SQLite::Exception& error) {
        Fail(file.string(), error);
    }
}

SqlConnection::~SqlConnection() = default;

int SqlConnection::Execute(const std::string& sql, const SqlValues& parameters) {
    Run(sql, parameters);
    return _database->getChanges();
}

void SqlConnection::ExecuteScript(const std::string& sql) {
    RequireLiveTransaction();
    try {
        _database->exec(sql);
    } catch (const SQLite::Exception& error) {
        _lastFailure = error.what();
        Fail(_database->getFilename(), error);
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
    try {
        SQLite::Statement& statement = Prepared(sql);
        // Whatever happens, it is left as if new, so that it holds no read of the file open.
        struct ResetAfter {
            SQLite::Statement& statement;
            ~ResetAfter() {
                statement.tryReset();
                try {
                    statement.clearBindings();  // a parameter left unbound reads NULL, as in a new one
                } catch (const SQLite::Exception&) {
                }
            }
        } reset{statement};
        int position = 0;
        for (const SqlValue& parameter : parameters) {
            ++position;
            std::visit(
                [&]<class T>(const T& value) {
                    if constexpr (std::is_same_v<T, std::monostate>) {
                        statement.bind(position);
                    } else {
                        statement.bind(position, value);
                    }
                },
                parameter._value);
        }

        SqlResult result;
        const int columnCount = statement.getColumnCount();
        for (int column = 0; column < columnCount; ++column) {
            result.columns.emplace_back(statement.getColumnName(column));
        }
        while (statement.executeStep()) {
            SqlValues& row = result.rows.emplace_back();
            for (int column = 0; column < columnCount; ++column) {
                row.push_back(ValueOfCell(statement.getColumn(column)));
            }
        }
        return result;
    } catch (const SQLite::Exception& error) {
        _lastFailure = error.what();
        Fail(_database->getFilename(), error);
    }
}

SQLite::Statement& SqlConnection::Prepared(const std::string& sql) {
    constexpr size_t kMostKept = 256;  // a statement written with its values in it is seldom asked again
    if (const auto kept = _statements.find(sql); kept != _statements.end()) return *kept->second;
    auto statement = std::make_unique<SQLite::Statement>(*_database, sql);
    if (_statements.size() >= kMostKept) _statements.clear();
    return *_statements.emplace(sql, std::move(statement)).first->second;
}

void SqlConnection::RunInTransaction(const std::function<void()>& work) {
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
    if (const int synced = journal->pMethods->xSync(journal, SQLITE_SYNC_NORMAL); synced != SQLITE_OK) {
        OnDiskTrouble().Raise(DiskTrouble::Failing);
        throw StoreError(fmt::format("the journal of '{}' could not be put on the disk (error {})",
                                     _database->getFilename(), synced),
                         DiskTrouble::Failing);
    }
}

// On a full disk the database gives the whole transaction up by itself. Should that error have been tolerated, the
// statements that follow would each commit on their own. The error names the failure that gave it up.
void SqlConnection::RequireLiveTransaction() const {
    if (_transactionDepth > 0 && sqlite3_get_autocommit(_database->getHandle()) != 0) {
        throw StoreError(fmt::format("the transaction was given up after an earlier failure: {} ('{}')", _lastFailure,
                                     _database->getFilename()));
    }
}

// This may itself fail, harmlessly, when the transaction has been given up already.
void SqlConnection::RollBack(bool outermost) noexcept {
    _database->tryExec(outermost ? "ROLLBACK;" : "ROLLBACK TO work; RELEASE work;");
}

}  // namespace game
