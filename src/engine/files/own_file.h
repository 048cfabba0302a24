// The files that the game keeps in its data folder are read where they stand: a link at one's name is refused unread,
// as a folder or a pipe is, so that nothing outside the folder is ever taken for the player's own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/files.h"

namespace engine {

// As base::TryReadFile, but a link is refused unread ("a link, not a file", unfit) instead of followed, and a pipe is
// found out without waiting on it.
base::FileRead TryReadOwnFile(const std::filesystem::path& path, std::uintmax_t limit = base::kRecordFileLimit);
// The same, none for a file that is missing or refused; a refusal is logged, naming the file and why.
std::optional<std::string> ReadOwnFile(const std::filesystem::path& path,
                                       std::uintmax_t limit = base::kRecordFileLimit);

}  // namespace engine
