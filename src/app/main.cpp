/*
 * Turns the command line into launch options, then makes the game and its window and steps frames
 * until the player quits. Parsing comes first and reads a settings file as it goes, so a bad
 * option ends the program before the data folder is touched. A failure after that is worded, drawn
 * and shown as a dialog, and the exit status tells bad usage from a failed start.
 */
#include <CLI/CLI.hpp>

#include <optional>

#include "app/game.h"
#include "app/ports.h"
#include "app/startup_error_picture.h"
#include "base/log.h"
#include "base/wait_clock.h"
#include "engine/host/window.h"
#include "platform/boot_clock.h"
#include "platform/startup_error.h"

namespace {

constexpr int kBadUsage = 2;

// The game takes its data folder before there is a window: a second copy on the folder says so with nothing behind.
int Play(const game::LaunchOptions& options, bool fullscreen) {
    try {
        std::optional<engine::Window> window;  // made after the game, and closed after it
        base::SetBootClock(platform::BootClockMs);
        game::Game game(options);
        window.emplace(engine::WindowOptions{"Verdimere", options.width, options.height, fullscreen});
        platform::ProbeMachine(platform::Device());
        game.Start();
        window->RunUntilQuit(game::KeepRequestsMoving);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // The game and the window are already destroyed by now. The failure may have come before
        // the probe above, so the machine is probed here too.
        platform::ProbeMachine(platform::Device());  // for the system's language
        const game::StartupErrorWords words = game::WordStartupError(options, error);
        const std::optional<platform::DialogPicture> picture = game::DrawStartupError(words);
        // Without a picture the dialog gets a null pointer and still has the plain words.
        platform::TellStartupError(error.what(), words.text, words.button, picture ? &*picture : nullptr);
        return EXIT_FAILURE;
    }
}

int Fail(const std::exception& error, int status) {
    fmt::print(stderr, "verdimere: {}\n", error.what());
    if (status == kBadUsage) fmt::print(stderr, "Run 'verdimere --help' to see the options.\n");
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Verdimere: helpful insects hold a garden against its pests.", "verdimere");
    game::LaunchOptions options;
    bool fullscreen = false;
    game::AddLaunchOptions(commandLine, options);
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
    bool verbose = false;
    commandLine.add_flag("--verbose", verbose,
                         "Print the game's whole log, which is kept in game.log of the data folder");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version arrive as exceptions too. This handler must stand before the one for
        // std::exception, which would otherwise take them for bad usage.
        return commandLine.exit(helpOrVersion);
    } catch (const std::exception& error) {
        return Fail(error, kBadUsage);
    }

    base::SetConsoleFailuresOnly(!verbose);
    if (verbose) base::SetConsoleLogLevel(base::LogLevel::Info);
    try {
        return Play(options, fullscreen);
    } catch (const std::exception& error) {
        // Play handles what the game throws, so this is for a failure while the error itself is
        // being told.
        return Fail(error, EXIT_FAILURE);
    }
}
