#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/ports.h"
#include "app/startup_error_picture.h"
#include "engine/host/window.h"
#include "platform/startup_error.h"

namespace {

constexpr int kBadUsage = 2;

int Play(const game::LaunchOptions& options, bool fullscreen) {
    engine::Window window({"Verdimere", options.width, options.height, fullscreen});
    try {
        game::Game game(options);
        platform::ProbeMachine(platform::Device());
        game.Start();
        window.RunUntilQuit(game::KeepRequestsMoving);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        platform::ProbeMachine(platform::Device());  // for the system's language
        const game::StartupErrorWords words = game::WordStartupError(options, error);
        const std::optional<platform::DialogPicture> picture = game::DrawStartupError(words);
        // while the display is still open
        platform::TellStartupError(error.what(), words.text, words.button, picture ? &*picture : nullptr);
        return EXIT_FAILURE;
    }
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
    } catch (const CLI::ParseError& error) {  // an option that it does not know, or one without its value
        Fail(error, kBadUsage);
        fmt::print(stderr, "Run verdimere --help to see the options.\n");
        return kBadUsage;
    } catch (const std::exception& error) {  // a setting or a size that it refused
        return Fail(error, kBadUsage);
    }

    try {
        return Play(options, fullscreen);
    } catch (const std::exception& error) {
        return Fail(error, EXIT_FAILURE);
    }
}
