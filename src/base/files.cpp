#include "base/files.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "base/log.h"

namespace base {

FileRead TryReadFile(const std::filesystem::path& path, std::uintmax_t limit) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (error) return {std::nullopt, error.message()};
    if (status.type() != std::filesystem::file_type::regular) return {std::nullopt, "not a regular file", true};
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return {std::nullopt, error.message()};
    if (size > limit) return {std::nullopt, fmt::format("holds {} bytes, more than {}", size, limit), true};
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) return {std::nullopt, errno != 0 ? std::strerror(errno) : "cannot be opened"};
    // It may have grown since: no more than the limit is read, and a file that still goes on is refused.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    while (file && bytes.size() <= limit) {
        char more[4096];
        file.read(more, sizeof more);
        bytes.append(more, static_cast<std::size_t>(file.gcount()));
    }
    if (bytes.size() > limit) return {std::nullopt, fmt::format("holds more than {} bytes", limit), true};
    if (file.bad()) return {std::nullopt, "cannot be read"};
    return {std::move(bytes), ""};
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t limit) {
    FileRead read = TryReadFile(path, limit);
    if (!read.bytes && !read.Missing()) LogError("[Files] {} is not read: {}", path.string(), read.error);
    return std::move(read.bytes);
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path draft = path.string() + ".new";
    errno = 0;
    std::ofstream file(draft, std::ios::binary | std::ios::trunc);
    file << bytes;
    file.close();
    const int why = errno != 0 ? errno : EIO;  // the stream keeps the reason to itself
    std::error_code ignored;
    if (!file) {
        std::filesystem::remove(draft, ignored);
        throw std::filesystem::filesystem_error("cannot write", path, std::error_code(why, std::generic_category()));
    }
    std::error_code renamed;
    std::filesystem::rename(draft, path, renamed);
    if (!renamed) return;
    std::filesystem::remove(draft, ignored);
    throw std::filesystem::filesystem_error("cannot replace", path, renamed);
}

}  // namespace base
