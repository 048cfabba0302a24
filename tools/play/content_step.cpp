// content FOLDER: before the first frame, a folder of content (found from the script's folder) whose files win over
// the game's own for the rest of the run, as a test's fixtures do: a script that must meet a moment the game's own
// tables leave to chance or to a long play brings the tables that make it certain.
#include <filesystem>

#include "engine/assets/content.h"
#include "play/script.h"

namespace play {
namespace {

const Step kContent("content", 1, [](Driver& driver, const Arguments& args) {
    if (driver.IsRunning()) throw StepFailed("the game has already started");
    const std::filesystem::path folder = args.folder / args.Text(0);
    if (!std::filesystem::is_directory(folder)) throw StepFailed(fmt::format("{} is not a folder", folder.string()));
    driver.BeforeEachStart([folder] { engine::AddContentRoot(folder); });
});

}  // namespace
}  // namespace play
