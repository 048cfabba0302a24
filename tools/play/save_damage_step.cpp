// damage-save HOW: with the game quit, damages the player's save as a failing disk or a careless hand would: "half"
// cuts it to half its size, "empty" empties it, "header" zeroes its header, "page" damages the one page of a table
// that no opening reads (the tutorials' tracks), "delete" deletes it, "copy" deletes its last good copy instead.
// "newer" leaves it as a newer version of the game would (a step this one does not know, a table renamed);
// "device-copy" and "empty-copy" put the device's database, or a database with nothing in it, at its copy's name;
// "laid-out-copy" puts a database laid out as a save with no garden in it there, and "blank" puts a database with
// nothing in it in the save's place. "hot-journal" leaves the save as a kill in the middle of a write in the rollback
// journal's mode does (as a save brought back from its copy is written first), its journal beside it, and
// "hot-journal-copy" its last good copy so; "wal" as a kill in the middle of a write in the write-ahead journal's mode.
// aside NAME-ENDING: fails unless the data folder keeps a damaged save set aside under a name with that ending.
#include <fmt/format.h>

#include <algorithm>

#include "base/files.h"
#include "play/cut_short_write.h"
#include "play/script.h"
#include "store/schema/migration.h"
#include "store/schema/schema_bootstrap.h"
#include "store/sql/sql_connection.h"

namespace play {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHeaderBytes = 100;
constexpr std::size_t kPageBytes = 4096;

fs::path UsersFolder(const Driver& driver) {
    return driver.options.dataFolder / game::SchemaBootstrap::UsersDirectoryName;
}

fs::path TheSave(const Driver& driver) {
    std::vector<fs::path> saves;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(UsersFolder(driver), missing)) {
        if (entry.path().extension() == ".db") saves.push_back(entry.path());
    }
    if (saves.size() != 1) throw StepFailed(fmt::format("the data folder holds {} saves, not one", saves.size()));
    return saves.front();
}

void DamageAPage(const fs::path& save, std::string& bytes) {
    const int page = game::SqlConnection(save)
                         .Scalar("SELECT rootpage FROM sqlite_master WHERE name = 'user_tutorial_completed_track';")
                         .AsInt();
    if (page < 1 || static_cast<std::size_t>(page) * kPageBytes > bytes.size()) throw StepFailed("no such page");
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>((page - 1) * kPageBytes), kPageBytes, '\x7f');
}

void LayOutAnew(const fs::path& save) {
    game::SqlConnection newer(save);
    newer.Execute("INSERT INTO schema_migrations (version, applied_at, description) VALUES (?, 0, 'a later step');",
                  {game::MigrationRegistry::PerUserMaxVersion() + 1});
    newer.ExecuteScript("ALTER TABLE user_property_local RENAME TO user_property;");
}

// Where the copy stood, as a hand that mistook one file for another would leave it.
void PutAtTheCopy(const Driver& driver, const fs::path& save, std::string_view what) {
    const fs::path copy = save.string() + ".last-good";
    fs::remove(copy);
    if (what == "device-copy") {
        fs::copy_file(driver.options.dataFolder / game::SchemaBootstrap::AppMetaFileName, copy);
    } else if (what == "laid-out-copy") {
        game::SqlConnection laidOut(copy);
        game::SchemaMigrations::RunPerUser(laidOut, game::SchemaMigrations::Made::Now);
    } else {
        game::SqlConnection(copy).ExecuteScript("CREATE TABLE blank (a); DROP TABLE blank;");
    }
}

const Step kDamageSave("damage-save", 1, [](Driver& driver, const Arguments& args) {
    if (driver.IsRunning()) throw StepFailed("quit the game first");
    const fs::path save = TheSave(driver);
    const std::string how = args.Text(0);
    if (how == "delete" || how == "copy") {
        fs::remove(how == "copy" ? fs::path(save.string() + ".last-good") : save);
        return;
    }
    if (how == "newer") return LayOutAnew(save);
    if (how == "device-copy" || how == "empty-copy" || how == "laid-out-copy") return PutAtTheCopy(driver, save, how);
    if (how == "hot-journal" || how == "wal") {
        return CutAWriteShort(save, how == "wal" ? CutShort::Wal : CutShort::HotJournal);
    }
    if (how == "hot-journal-copy") return CutAWriteShort(save.string() + ".last-good", CutShort::HotJournal);
    if (how == "blank") {
        fs::remove(save);
        game::SqlConnection(save).ExecuteScript("CREATE TABLE blank (a); DROP TABLE blank;");
        return;
    }
    std::string bytes = base::ReadFile(save).value();
    if (how == "half") {
        bytes.resize(bytes.size() / 2);
    } else if (how == "empty") {
        bytes.clear();
    } else if (how == "header") {
        std::fill_n(bytes.begin(), std::min(kHeaderBytes, bytes.size()), '\0');
    } else if (how == "page") {
        DamageAPage(save, bytes);
    } else {
        throw StepFailed(
            "a save is damaged by half, empty, header, page, blank, delete, copy, newer, device-copy, empty-copy, "
            "laid-out-copy, hot-journal, hot-journal-copy or wal");
    }
    base::ReplaceFile(save, bytes);
});

const Step kAside("aside", 1, [](Driver& driver, const Arguments& args) {
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(UsersFolder(driver), missing)) {
        if (entry.path().filename().string().ends_with(args.Text(0))) return;
    }
    throw StepFailed("no damaged save is kept as *" + args.Text(0));
});

}  // namespace
}  // namespace play
