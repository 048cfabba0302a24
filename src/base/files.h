// Whole files in and out.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// How much a file of each kind may hold before it is taken for something else, such as a link to a device that never
// ends: the game's own content, and the small records that the game keeps in the data folder.
inline constexpr std::uintmax_t kContentFileLimit = 64u << 20;
inline constexpr std::uintmax_t kRecordFileLimit = 4u << 20;

// What came of reading a file: its bytes, or why not. Neither for a file that does not exist.
struct FileRead {
    std::optional<std::string> bytes;
    std::string error;  // "not a regular file", "holds 1073741824 bytes, more than 4194304", the system's reason
    // The file is not one to read at all (not a regular file, or too large), where a read that failed for the system's
    // reason (a file it cannot open now, a failing disk) may well succeed later.
    bool unfit = false;

    bool Missing() const { return !bytes && error.empty(); }
};

// Reads a regular file (or a link to one) of at most `limit` bytes. A folder, a device, a pipe or a larger file is
// refused unread.
FileRead TryReadFile(const std::filesystem::path& path, std::uintmax_t limit = kContentFileLimit);
// The same, none for a file that is missing or refused; a refusal is logged, naming the file and why.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t limit = kContentFileLimit);

// Writes beside the file and renames, so that it holds either the old bytes or the new. Makes missing folders.
// Throws a filesystem_error with the system's reason when it cannot, leaving the old file as it was.
// Whatever stands at the draft's name is removed first, and the draft is made afresh: never written through.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// For the tests, which stand a full disk in for the drafts: the system's error that each write of a draft meets (0 for
// none), called on the writing thread; none ends it.
using DraftFault = int (*)(const std::filesystem::path& draft);
void SetDraftFault(DraftFault fault);

}  // namespace base
