/*
 * Reads a whole file with POSIX calls, refusing links, anything that is not a regular file, and
 * anything over a size limit. The file is opened once and then examined and read through that same
 * handle, so the checks apply to the very file that is read. ReadOwnFile wraps this and turns
 * refusals into log lines.
 */
#include "engine/files/own_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/log.h"

namespace engine {
namespace {

// Closes the file however the read ends.
struct Handle {
    int file;
    ~Handle() {
        if (file >= 0) close(file);
    }
};

}  // namespace

base::FileRead TryReadOwnFile(const std::filesystem::path& path, std::uintmax_t limit) {
    const Handle opened{open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (opened.file < 0) {
        // A file that does not exist comes back without an error text, unlike the other failures.
        if (errno == ENOENT) return {};
        if (errno == ELOOP) return {std::nullopt, "a link, not a file", true};
        return {std::nullopt, std::strerror(errno)};
    }
    struct stat facts{};
    if (fstat(opened.file, &facts) != 0) return {std::nullopt, std::strerror(errno)};
    if (!S_ISREG(facts.st_mode)) return {std::nullopt, "not a regular file", true};
    const auto size = static_cast<std::uintmax_t>(facts.st_size);
    if (size > limit) return {std::nullopt, fmt::format("holds {} bytes, more than {}", size, limit), true};
    // It may have grown since: no more than the limit is read, and a file that still goes on is refused.
    std::string bytes;
    char chunk[16384];
    // With a limit of 100, a file of exactly 100 bytes gets one more read, whose 0 marks the end.
    // At 101 bytes the loop ends and the file is refused.
    while (bytes.size() <= limit) {
        const ssize_t step = read(opened.file, chunk, sizeof chunk);
        // A signal interrupted the read before it delivered anything, so it is simply repeated.
        if (step < 0 && errno == EINTR) continue;
        if (step < 0) return {std::nullopt, std::strerror(errno)};
        if (step == 0) return {std::move(bytes), ""};
        bytes.append(chunk, static_cast<std::size_t>(step));
    }
    return {std::nullopt, fmt::format("holds more than {} bytes", limit), true};
}

std::optional<std::string> ReadOwnFile(const std::filesystem::path& path, std::uintmax_t limit) {
    base::FileRead read = TryReadOwnFile(path, limit);
    if (!read.bytes && !read.Missing()) base::LogError("[Files] {} is not read: {}", path.string(), read.error);
    return std::move(read.bytes);
}

}  // namespace engine
