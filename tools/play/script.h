// The scripted player's language: one step a line, and "#" begins a comment. docs/testing.md lists the steps.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "play/driver.h"

namespace play {

// What follows a step's name. Asking for a word that is not there fails the step.
struct Arguments {
    std::vector<std::string> words;  // a quoted text is one word, and keeps its quotes
    std::filesystem::path folder;    // the script's, for the files that it names

    const std::string& Target(std::size_t index) const;
    std::string Text(std::size_t index) const;  // without its quotes
    float Number(std::size_t index) const;
    float NumberOr(std::size_t index, float fallback) const;
};

// A step of the language. Declare one at namespace scope, in any file of this folder:
//     const Step kWait("wait", 1, [](Driver& driver, const Arguments& args) { driver.Wait(args.Number(0)); });
struct Step {
    static constexpr std::size_t kAnyNumber = -1;

    Step(std::string_view name, std::size_t mostArguments, void (*run)(Driver&, const Arguments&));
};

// Throws StepFailed, naming the file and the line.
void RunScript(Driver& driver, std::string_view script, const std::filesystem::path& file = "script");

}  // namespace play
