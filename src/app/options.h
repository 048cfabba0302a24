// What the command line says about a launch. The game and the scripted player share these options.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/settings.h"

namespace CLI {
class App;
}

namespace game {

struct LaunchOptions {
    platform::GameSettings settings;
    std::filesystem::path dataFolder;  // empty for the usual place
    int width = 1280;
    int height = 720;
    std::optional<std::string> installReferrer;  // none: the store has none to give
};

// Adds --data-dir, --settings, --size, --install-referrer and --version. Parsing then throws for a bad size or settings
// file.
void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

// The shipped settings with the file's on top. Throws, naming the file and the field.
platform::GameSettings LoadSettings(const std::filesystem::path& file);

// Each environment has a folder of its own, because a change of environment wipes the folder that it runs in.
std::filesystem::path DefaultDataFolder(platform::Environment environment);

}  // namespace game
