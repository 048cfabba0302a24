// Files that must be on the disk before anyone is told of them: the store's paid orders, which a power cut after a
// payment must not take back.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform {

// Writes a draft beside the file, flushes it to the disk, renames it over the file and flushes the folder, so that the
// file holds its old bytes or its new ones, and the new ones for good once this returns. Makes missing folders.
// Throws a filesystem_error with the system's reason when it cannot, leaving the old file as it was.
void ReplaceFileDurably(const std::filesystem::path& path, std::string_view bytes);

// The same with the bytes of another file, read and written a step at a time, however large it is. Throws a
// filesystem_error naming `source` when that cannot be read, and one naming the draft or the file otherwise.
void ReplaceFileDurablyWithCopyOf(const std::filesystem::path& path, const std::filesystem::path& source);

// Puts a copy of these bytes beside the file, under a name that no file has yet ("store_orders.json.damaged",
// then ".damaged-2" and on), flushed to the disk; the name it took. Throws as ReplaceFileDurably does.
std::filesystem::path KeepAside(const std::filesystem::path& path, std::string_view bytes);
// Moves the file itself (a link, a device, one too large to copy) to such a name; the name it took.
std::filesystem::path MoveAside(const std::filesystem::path& path);

}  // namespace platform
