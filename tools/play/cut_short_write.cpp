#include "play/cut_short_write.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "base/files.h"
#include "store/sql/sql_connection.h"

namespace play {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEndings[] = {"", "-journal", "-wal", "-shm"};

// The database and its journals, byte for byte, by the ending of their names.
std::map<std::string, std::string> Files(const fs::path& file) {
    std::map<std::string, std::string> files;
    for (const char* ending : kEndings) {
        if (fs::exists(file.string() + ending)) files[ending] = base::ReadFile(file.string() + ending).value();
    }
    return files;
}

// Deletes every row of every table, in a transaction that it leaves open.
void BeginToEmpty(game::SqlConnection& writer) {
    const game::SqlResult tables =
        writer.Query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\';");
    writer.ExecuteScript("PRAGMA cache_size = 2; BEGIN IMMEDIATE;");
    for (const game::SqlValues& table : tables.rows) {
        std::string name = table.at(0).AsText();
        for (std::size_t at = 0; (at = name.find('"', at)) != std::string::npos; at += 2) name.insert(at, 1, '"');
        writer.ExecuteScript(fmt::format("DELETE FROM \"{}\";", name));
    }
    // More pages than the database's memory holds, whatever the tables held: some go to the disk now.
    writer.ExecuteScript(
        "CREATE TABLE cut_short (page BLOB); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
        "64) INSERT INTO cut_short SELECT zeroblob(4000) FROM n;");
}

}  // namespace

void CutAWriteShort(const fs::path& file, CutShort how, const std::string& committed) {
    if (!fs::is_regular_file(file)) throw std::runtime_error(fmt::format("no database at {}", file.string()));
    std::map<std::string, std::string> killed;
    std::string begun;  // the file as the write began
    {
        game::SqlConnection writer(file);
        writer.ExecuteScript(how == CutShort::HotJournal ? "PRAGMA journal_mode = DELETE;"
                                                         : "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;");
        if (!committed.empty()) writer.ExecuteScript(committed);
        begun = base::ReadFile(file).value();
        BeginToEmpty(writer);
        killed = Files(file);
        writer.ExecuteScript("ROLLBACK;");
    }  // closed, which would fold its journal into the file and remove it
    const bool reachedTheDisk =
        how == CutShort::HotJournal ? killed.contains("-journal") && killed.at("") != begun : killed.contains("-wal");
    if (!reachedTheDisk)
        throw std::runtime_error(fmt::format("the write to {} never reached the disk before it ended", file.string()));
    for (const char* ending : kEndings) {
        fs::remove(file.string() + ending);
        if (killed.contains(ending)) base::ReplaceFile(file.string() + ending, killed.at(ending));
    }
}

}  // namespace play
