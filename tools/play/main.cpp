// verdimere-play: plays a script against the whole game, without a display. See docs/testing.md.
#include <CLI/CLI.hpp>
#include <iostream>

#include "base/files.h"
#include "base/log.h"
#include "base/named_enum.h"
#include "core/text/texts.h"
#include "engine/assets/content.h"
#include "platform/device.h"
#include "play/frame_times.h"
#include "play/script.h"

namespace {

// For "-" all of standard input is read to its end before the first step runs, so steps cannot be
// fed in one by one as the game plays.
std::string ReadScript(const std::string& file) {
    if (file == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    if (auto script = base::ReadFile(file)) return *script;
    throw std::runtime_error(file + ": cannot read the script");
}

// The error thrown here is no CLI error; it leaves the parser as it is and reaches main's general
// handler, which prints it and returns failure.
base::DateTime ReadTime(const std::string& text) {
    if (const auto time = base::ParseTime(text)) return *time;
    throw std::runtime_error("--now: expected a time like 2026-06-10T12:00:00Z");
}

}  // namespace

int main(int argc, char** argv) {
    // The options below write straight into this driver's fields while the command line is parsed,
    // so it has to be made before them.
    play::Driver driver;
    std::string file;
    bool verbose = false;
    bool timeFrames = false;
    CLI::App commandLine("Plays a script against Verdimere, without a display.", "verdimere-play");
    game::AddLaunchOptions(commandLine, driver.options);
    commandLine.add_option("--seed", driver.seed, "The seed of all chance");
    commandLine.add_option_function<std::string>(
        "--now", [&](const std::string& text) { driver.now = ReadTime(text); }, "The date and time at the start");
    commandLine.add_option_function<std::string>(
        "--language",
        [&](const std::string& name) {
            const auto language = base::ParseEnum<game::Language>(name, true);
            if (!language) throw CLI::ValidationError("--language", "no such language: " + name);
            play::StartInLanguage(driver, *language);
        },
        "The language the game starts in (English, Russian, Thai...), as the device's and the player's choice");
    // The inner function keeps its own copy of the folder, because it runs at a start of the game,
    // when this callback and its argument are gone.
    commandLine.add_option_function<std::string>(
        "--content",
        [&](const std::string& folder) { driver.BeforeEachStart([folder] { engine::AddContentRoot(folder); }); },
        "A folder laid out as content/ is, whose files win over the game's own (to try damaged ones)");
    commandLine.add_flag("--verbose", verbose, "Print the game's whole log");
    commandLine.add_flag("--frame-times", timeFrames,
                         "Build each frame's draw list as a window does, and report the slowest frames");
    commandLine.add_option("--shots", driver.shotFolder,
                           "The folder for the script's screenshots (<build>/journeys/<script's name> unless told)");
    commandLine
        .add_option("--refresh", driver.refreshHertz,
                    "With --frame-times, the display's refresh in hertz that frames are built and measured for")
        ->check(CLI::Range(24.0, 480.0));
    commandLine.add_option("script", file, "The script, or - for standard input")->required();
    // Stands outside the try so that the handler of a failure can still report the frames measured
    // up to then.
    std::optional<play::FrameTimes> frameTimes;
    try {
        commandLine.parse(argc, argv);
        // The default folder depends on the script's name, which is known only once parsing is
        // done; a folder given with --shots is left alone.
        if (driver.shotFolder.empty()) driver.shotFolder = play::ShotFolderFor(file);
        if (verbose) driver.BeforeEachStart([] { base::SetConsoleLogLevel(base::LogLevel::Info); });
        if (timeFrames) frameTimes.emplace(driver);
        // The name goes along with the text for messages and for finding included files. With "-"
        // the parent folder is empty, so a relative include is looked up from the working
        // directory.
        play::RunScript(driver, ReadScript(file), file);
        driver.Finish();
        if (frameTimes) fmt::print("{}", frameTimes->Report());
    } catch (const CLI::Success& helpOrVersion) {
        // A request for help arrives as an exception too, and one derived from std::exception:
        // this handler must stay ahead of the general one, or help would end as a failure.
        return commandLine.exit(helpOrVersion);
    } catch (const std::exception& error) {
        fmt::print(stderr, "verdimere-play: {}\n", error.what());
        // The frames up to the failure are worth seeing too.
        if (frameTimes) fmt::print("the frames before the failure:\n{}", frameTimes->Report());
        return EXIT_FAILURE;
    }
}
