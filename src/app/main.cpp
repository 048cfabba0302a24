#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/ports.h"
#include "engine/host/window.h"

namespace {

constexpr int kBadUsage = 2;

void Play(const game::LaunchOptions& options, bool fullscreen) {
    engine::Window window({"Verdimere", options.width, options.height, fullscreen});
    game::Game game(options);
    platform::ProbeMachine(platform::Device());
    game.Start();
    window.RunUntilQuit(game::KeepRequestsMoving);
}

int Fail(const std::exception& error, int status) {
    fmt::print(stderr, "verdimere: {}\n", error.what());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Verdimere: helpful insects hold a garden against its pests.", "verdimere");
    game::LaunchOptions options;
    bool fullscreen = false;
    game::AddLaunchOptions(commandLine, options);
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return commandLine.exit(helpOrVersion);
    } catch (const std::exception& error) {
        return Fail(error, kBadUsage);
    }

    try {
        Play(options, fullscreen);
    } catch (const std::exception& error) {
        return Fail(error, EXIT_FAILURE);
    }
}
