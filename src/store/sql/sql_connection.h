// One open database file: statements with bound parameters, and transactions that nest.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/disk_full.h"
#include "base/written.h"

namespace SQLite {
class Database;
class Exception;
}  // namespace SQLite

struct sqlite3_stmt;

namespace game {

class RefusedCalls;

using base::DiskTrouble;
using base::WriteKind;

// The database refused a statement, or its file could not be opened or read.
class StoreError : public std::runtime_error, public base::MayBeRefusedByAFullDisk {
public:
    explicit StoreError(const std::string& what, std::optional<DiskTrouble> trouble = std::nullopt)
        : std::runtime_error(what), trouble(trouble) {}

    bool IsByAFullDisk() const override { return trouble == DiskTrouble::Full; }

    std::optional<DiskTrouble> trouble;  // when it was the disk, and not the data, that refused it
};

// Whether an error is the store's, refused by a disk that takes no more (base/disk_full.h).
using base::IsRefusedByAFullDisk;

// The folder's refusal of a file's making or moving as a database is opened or its save replaced, thrown as the
// database's own would be. Raised as a write aside, which is all that the store knows of it: an opening is told as
// what it is by whoever opened (the sign-in that the player tapped, DiskTroubleNotice::TellRefusal).
[[noreturn]] void FailOnDisk(const std::filesystem::filesystem_error& error);

// A parameter or a cell: NULL, an integer, a real number or a text.
class SqlValue {
public:
    SqlValue() = default;
    SqlValue(bool flag) : _value(std::int64_t{flag}) {}
    SqlValue(int number) : _value(std::int64_t{number}) {}
    SqlValue(std::int64_t number) : _value(number) {}
    SqlValue(double number) : _value(number) {}
    SqlValue(const char* text) : _value(std::string(text)) {}
    SqlValue(std::string text) : _value(std::move(text)) {}
    SqlValue(std::string_view text) : _value(std::string(text)) {}
    template <class T>
    SqlValue(const std::optional<T>& value) : SqlValue(value ? SqlValue(*value) : SqlValue()) {}

    static SqlValue TextOrNull(std::string_view text) { return text.empty() ? SqlValue() : SqlValue(text); }

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }

    // NULL reads as 0 or as the empty text.
    std::int64_t AsInt64() const;
    int AsInt() const;  // held within 32 bits
    double AsDouble() const;
    std::string AsText() const;

    bool operator==(const SqlValue&) const = default;

private:
    friend class SqlConnection;
    std::variant<std::monostate, std::int64_t, double, std::string> _value;
};

using SqlValues = std::vector<SqlValue>;

// "?,?,?"
std::string Placeholders(size_t count);

struct SqlResult {
    std::vector<std::string> columns;
    std::vector<SqlValues> rows;

    bool operator==(const SqlResult&) const = default;
};

// Opens a database file as SqlConnection does, for work on the database's own handle (the target of a backup, or a
// connection on another thread). Throws the database's own exception, as it does for a missing file not to be made.
std::unique_ptr<SQLite::Database> OpenDatabaseFile(const std::filesystem::path& file, bool makeIfMissing = true);
// The same, only to read one that is there. A write that a kill cut short is rolled back first, by a connection that
// may write: its journal would keep one that only reads from the file.
std::unique_ptr<SQLite::Database> OpenDatabaseFileToRead(const std::filesystem::path& file);

class SqlConnection {
public:
    enum class Access { ReadWrite, ReadOnly };

    // Opens the file for reading and writing, creating it when it is missing; or only reads one that is there, writing
    // nothing to it but the rollback of a write that a kill cut short. A link at its name is refused (a StoreError), as
    // is one at a journal's, where the folders that lead to it may be links.
    explicit SqlConnection(const std::filesystem::path& file, Access access = Access::ReadWrite);
    ~SqlConnection();

    // Runs one statement and answers how many rows it inserted, changed or deleted.
    int Execute(const std::string& sql, const SqlValues& parameters = {});
    // Runs several statements that take no parameters.
    void ExecuteScript(const std::string& sql);
    SqlResult Query(const std::string& sql, const SqlValues& parameters = {});
    // The first cell of the first row; NULL when there is no row.
    SqlValue Scalar(const std::string& sql, const SqlValues& parameters = {});

    // All of the work or none of it, which is to the player what the kind says: its outermost level tells what became
    // of it (base::OnWriteKept, or base::OnWriteRefused once, with the weightiest kind of its levels, base::WeightOf).
    // Inside another transaction it joins that one, and only the outermost commits: a write aside within the player's
    // action is the action's, and the player's action within a write aside is a fault, reported. An exception undoes
    // every level it passes through.
    // Every write goes through here, and what became of it is raised here alone, kept only where it changed something:
    // one made outside a transaction is a fault of the game's, reported, and told as nothing.
    void RunInTransaction(WriteKind kind, const std::function<void()>& work);

    // What has been committed is on the disk when this returns, or, inside a transaction, when the transaction's
    // outermost level commits: for a commit that something outside is told of. A commit alone may be lost to a power
    // cut, though never to a kill.
    void PutOnDisk();

    SQLite::Database& Database() { return *_database; }

private:
    SqlResult Run(const std::string& sql, const SqlValues& parameters);
    [[noreturn]] void Failed(const SQLite::Exception& error, const RefusedCalls& refused);
    void RunLevel(const std::function<void()>& work);
    sqlite3_stmt* Prepared(const std::string& sql);
    void RequireLiveTransaction() const;
    void RollBack(bool outermost) noexcept;

    std::unique_ptr<SQLite::Database> _database;
    // Each statement is compiled once and kept, reset, for the next time: the save asks the same few again and again,
    // and compiling one cost more than running it. Declared after the database, so they are finalised before it
    // closes.
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Finalize>> _statements;
    int _transactionDepth = 0;
    bool _putOnDiskAtCommit = false;
    std::string _lastFailure;                 // of the last statement that failed
    std::optional<DiskTrouble> _lastTrouble;  // when the disk refused it
    // Of the outermost transaction, while one runs (with its SAVEPOINT, its commit and the sync after it).
    std::optional<WriteKind> _kind;
    std::optional<DiskTrouble>
        _refusedWithin;  // a statement of it that the disk refused, which its caller may tolerate
};

}  // namespace game
