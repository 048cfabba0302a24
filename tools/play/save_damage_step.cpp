// damage-save HOW: with the game quit, damages the player's save as a failing disk or a careless hand would: "half"
// cuts it to half its size, "empty" empties it, "header" zeroes its header, "page" damages the one page of a table
// that no opening reads (the tutorials' tracks), "delete" deletes it, "copy" deletes its last good copy instead.
// aside NAME-ENDING: fails unless the data folder keeps a damaged save set aside under a name with that ending.
#include <fmt/format.h>

#include <algorithm>

#include "base/files.h"
#include "play/script.h"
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

const Step kDamageSave("damage-save", 1, [](Driver& driver, const Arguments& args) {
    if (driver.IsRunning()) throw StepFailed("quit the game first");
    const fs::path save = TheSave(driver);
    const std::string how = args.Text(0);
    if (how == "delete" || how == "copy") {
        fs::remove(how == "copy" ? fs::path(save.string() + ".last-good") : save);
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
        throw StepFailed("a save is damaged by half, empty, header, page, delete or copy");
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
