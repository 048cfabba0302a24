// The content folder. A file is found by its stem, which is unique within its top folder ("art", "templates" ...),
// so files can be regrouped without touching what refers to them.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/log.h"

namespace engine {

// Something is wrong with a content file. The text names the file and, where there is one, the field.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Beside the program when it is installed, else in the source tree.
const std::filesystem::path& ContentRoot();

// Adds a second folder of the same layout for the rest of the run; its files win. Tests keep their fixtures in one.
void AddContentRoot(const std::filesystem::path& root);

std::optional<std::filesystem::path> FindContent(std::string_view folder, std::string_view stem);
std::vector<std::string> ListContent(std::string_view folder);  // stems, sorted

// Content JSON may hold comments and trailing commas. Both throw ContentError.
base::Json ReadContentJson(std::string_view folder, std::string_view stem);

template <class T>
T LoadContent(std::string_view folder, std::string_view stem) {
    try {
        return base::FromJson<T>(ReadContentJson(folder, stem), base::JsonMode::Strict);
    } catch (const base::JsonError& error) {
        throw ContentError(std::string(folder) + "/" + std::string(stem) + ": " + error.what());
    }
}

// A file that the game can do without: empty while it is missing, and empty too when it is damaged, after an error
// line that names the file and the field, so that the caller goes on as it would without it.
template <class T>
std::optional<T> LoadOptionalContent(std::string_view folder, std::string_view stem) {
    if (!FindContent(folder, stem)) return std::nullopt;
    try {
        return LoadContent<T>(folder, stem);
    } catch (const ContentError& error) {
        base::LogError("{}; going on without it", error.what());
        return std::nullopt;
    }
}

}  // namespace engine
