// One run of Verdimere, from its launch to its quit. Whoever makes it steps the frames: the window, or a test.
// Runs may follow each other in one process, but there is never more than one.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "app/log_file.h"
#include "app/options.h"
#include "platform/folder_lock.h"

namespace game {

// Where the saves of a launch are kept.
std::filesystem::path DataFolderOf(const LaunchOptions& options);

class Game {
public:
    // Takes up the settings and the data folder, and provides the ports. Throws when the folder cannot be used.
    explicit Game(const LaunchOptions& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void Start();  // at the logo
    void Start(std::string_view firstScene);

private:
    platform::FolderLock _dataFolderLock;
    std::unique_ptr<LogFile> _log;
};

}  // namespace game
