/*
 * Turns a script's text into calls on the driver, one line at a time. Step objects at namespace
 * scope put their functions into one shared table; RunScript then numbers and trims each line, has
 * it split into words, and the function found under the first word is given the rest. A step may
 * itself call RunScript for another script. The first failure ends the run, thrown again with its
 * place added.
 */
#include "play/script.h"

#include "base/strings.h"

namespace play {
namespace {

struct StepKind {
    // An upper bound only: a missing argument is noticed when the step asks for it.
    std::size_t mostArguments;
    void (*run)(Driver&, const Arguments&);
};

// Made at first use, since steps in other files register while globals are being built, in no
// fixed order between files. The keys only view their names, so a name must outlive the table, as
// a string literal does.
auto& Steps() {
    static std::map<std::string_view, StepKind> steps;
    return steps;
}

// Inside quotes, \n is a line break and a backslash makes any other character stand for itself; outside them a
// backslash keeps the next character in the word, so that a name with a space (PowerUps/Popping\ Seed) is one word.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words(1);
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char letter = line[at];
        // A # opens a comment only where a word would begin: "tap A#1" keeps it, "tap A #1" drops
        // it.
        if (!quoted && letter == '#' && words.back().empty()) break;
        if (letter == '"') quoted = !quoted;
        if (quoted && letter == '\\' && ++at < line.size()) {
            words.back() += line[at] == 'n' ? '\n' : line[at];
        } else if (letter == '\\' && at + 1 < line.size()) {
            words.back() += line[++at];
        } else if (!quoted && (letter == ' ' || letter == '\t')) {
            words.emplace_back();
        } else {
            words.back() += letter;
        }
    }
    if (quoted) throw StepFailed("a quote is not closed");
    // Runs of spaces leave empty words behind. A quoted empty text survives, as its two quotes are
    // still in the word.
    std::erase(words, "");
    return words;
}

void RunLine(Driver& driver, std::string_view line, const std::filesystem::path& folder) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return;
    const auto step = Steps().find(words.front());
    if (step == Steps().end()) throw StepFailed("there is no such step");
    if (words.size() - 1 > step->second.mostArguments) throw StepFailed("too many arguments");
    step->second.run(driver, {{words.begin() + 1, words.end()}, folder});
}

}  // namespace

const std::string& Arguments::Target(std::size_t index) const {
    if (index >= words.size()) throw StepFailed("an argument is missing");
    return words[index];
}

std::string Arguments::Text(std::size_t index) const {
    const std::string& word = Target(index);
    return word.starts_with('"') && word.ends_with('"') ? word.substr(1, word.size() - 2) : word;
}

float Arguments::Number(std::size_t index) const {
    const std::string_view word = Target(index);
    if (const auto number = base::ParseFloat(word.substr(word.starts_with('+') ? 1 : 0))) return *number;
    throw StepFailed(fmt::format("'{}' is not a number", word));
}

float Arguments::NumberOr(std::size_t index, float fallback) const {
    // The fallback is for an absent word only; one that is there but is no number still fails.
    return index < words.size() ? Number(index) : fallback;
}

Step::Step(std::string_view name, std::size_t mostArguments, void (*run)(Driver&, const Arguments&)) {
    Steps()[name] = {mostArguments, run};
}

void RunScript(Driver& driver, std::string_view script, const std::filesystem::path& file) {
    int number = 0;
    for (const std::string& line : base::Split(script, '\n')) {
        ++number;
        try {
            driver.currentStep = fmt::format("{}:{}: {}", file.filename().string(), number, base::Trim(line));
            RunLine(driver, base::Trim(line), file.parent_path());
        } catch (const std::exception& error) {
            // A failure in an included script passes here once for each script, so the message
            // leads from the outermost line to the innermost.
            throw StepFailed(fmt::format("{}:{}: {}: {}", file.string(), number, base::Trim(line), error.what()));
        }
    }
}

}  // namespace play
