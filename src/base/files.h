// Whole files in and out.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes beside the file and renames, so that it holds either the old bytes or the new. Makes missing folders.
// Throws a filesystem_error with the system's reason when it cannot, leaving the old file as it was.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace base
