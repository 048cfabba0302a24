// verdimere-campaign: plays levels of the campaign under a player's rules, without a display. See docs/levels.md.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "base/strings.h"
#include "campaign/bot.h"

namespace {

using namespace campaign;

constexpr int kLastLevel = 100;
constexpr int kAttempts = 3;

struct Options {
    int first = 1;
    int last = kLastLevel;
    std::uint64_t seed = 1;
    Style style = Style::Normal;
    std::filesystem::path dataFolder;
    std::filesystem::path shotFolder;
    bool keepsGoing = false;
    bool showsDetails = false;

    // A single number is both ends, so "7" means 7-7. Anything that does not parse, or has more
    // than two parts, becomes 0 and fails the same range check as "5-3" does.
    void ReadLevels(const std::string& text) {
        const std::vector<std::string> ends = base::Split(text, '-');
        const bool isRange = ends.size() == 1 || ends.size() == 2;
        first = isRange ? base::ParseInt(ends.front()).value_or(0) : 0;
        last = isRange ? base::ParseInt(ends.back()).value_or(0) : 0;
        if (first < 1 || first > last || last > kLastLevel)
            throw std::runtime_error(fmt::format("--levels: expected a range within 1-{}", kLastLevel));
    }
};

// The line gives the last attempt's time, and the plants of them all.
bool PlayLevel(Bot& bot, int level, const Options& options) {
    const int mostAttempts = options.style == Style::Idle ? 1 : kAttempts;
    Battle battle;
    int attempts = 0;
    int plants = 0;
    // A default Battle is not won, so the first attempt is always made. After a loss in the first
    // attempt and a win in the second, attempts is 2.
    for (; !battle.isWon && attempts < mostAttempts; ++attempts) {
        battle = bot.Play(level);
        plants += battle.plantsLost;
    }
    fmt::print("level {} {} attempts {} seconds {:.0f} plants {}", level, battle.isWon ? "won" : "lost", attempts,
               battle.seconds, plants);
    if (options.showsDetails) {
        fmt::print(" nearest {:.1f} towers {} power-ups {} pollen {}", battle.nearestPest, battle.towersPlanted,
                   battle.powerUpsUsed, battle.pollenLeft);
    }
    fmt::print("\n");
    // Lets a reader on a pipe see each level as it ends, where the output would otherwise stay in
    // the buffer.
    std::fflush(stdout);
    return battle.isWon;
}

// The level is the caller's own variable, so when something throws, main can still say which level
// was being played.
void PlayLevels(const Options& options, int& level) {
    int won = 0;
    auto bot = std::make_unique<Bot>(options.style, options.seed, options.dataFolder, level);
    if (bot->NextLevel() < level) throw std::runtime_error(fmt::format("the save is at level {}", bot->NextLevel()));
    for (; level <= options.last; ++level) {
        // True when the level before was not won. A lost replay of a level that the save has
        // already passed does not stop the run.
        if (bot->NextLevel() < level) {
            if (!options.keepsGoing && options.style != Style::Idle) break;
            // The old bot must be gone before the new one is built: assigning make_unique directly
            // would have both alive at once. The new one gets no data folder, so the given one
            // serves the first bot alone.
            bot->Quit();
            bot.reset();
            bot = std::make_unique<Bot>(options.style, options.seed, "", level);
        }
        bot->shotFolder = options.shotFolder;
        won += PlayLevel(*bot, level, options);
    }
    bot->Quit();
    // Counts against the whole range asked for: if 1-10 stops after a loss at level 4, it prints 3
    // of 10.
    fmt::print("{} of {} won\n", won, options.last - options.first + 1);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    const std::map<std::string, Style> styles{
        {"normal", Style::Normal}, {"idle", Style::Idle}, {"no-upgrades", Style::NoUpgrades}};
    CLI::App commandLine("Plays Verdimere's campaign, without a display.", "verdimere-campaign");
    commandLine.add_option_function<std::string>(
        "--levels", [&](const std::string& text) { options.ReadLevels(text); }, "A range, like 1-25");
    commandLine.add_option("--seed", options.seed, "The seed of all chance");
    // The check runs before the function, so a name that is not in the map is refused before at()
    // could throw.
    commandLine
        .add_option_function<std::string>("--style", [&](const std::string& name) { options.style = styles.at(name); })
        ->check(CLI::IsMember(styles));
    commandLine.add_option("--data-dir", options.dataFolder,
                           "Keep the save here, and go on from the one that is there");
    commandLine.add_flag("--keep-going", options.keepsGoing, "After a lost level go on from a new save, as idle does");
    commandLine.add_flag("--details", options.showsDetails, "Say how close each level was");
    commandLine.add_option("--shots", options.shotFolder, "A folder for a picture of each battle")
        ->check(CLI::ExistingDirectory);
    int level = 0;
    try {
        commandLine.parse(argc, argv);
        // Set after parsing, so that a bad option is reported without a level in front.
        level = options.first;
        // Lost levels are a result and not an error: the exit code is still 0.
        PlayLevels(options, level);
    } catch (const CLI::Success& help) {
        // Help arrives as an exception too, and is also a std::exception, so it has to be caught
        // before the general handler.
        return commandLine.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "verdimere-campaign: {}{}\n", level > 0 ? fmt::format("level {}: ", level) : "",
                   error.what());
        return EXIT_FAILURE;
    }
}
