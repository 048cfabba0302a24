#include "platform/append_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {

// Opened without waiting, so that a pipe is found out by looking at what was opened rather than by hanging on it, and
// never through a link, whose lines would go to a file outside the data folder.
AppendFile::AppendFile(const std::filesystem::path& path)
    : _handle(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666)) {
    struct stat opened{};
    if (_handle < 0) return;
    if (fstat(_handle, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(_handle);
        _handle = -1;
    }
}

AppendFile::AppendFile(AppendFile&& other) noexcept : _handle(std::exchange(other._handle, -1)) {}

AppendFile& AppendFile::operator=(AppendFile&& other) noexcept {
    if (this != &other) {
        if (_handle >= 0) close(_handle);
        _handle = std::exchange(other._handle, -1);
    }
    return *this;
}

AppendFile::~AppendFile() {
    if (_handle >= 0) close(_handle);
}

bool AppendFile::Write(std::string_view bytes) {
    if (_handle < 0) return false;
    while (!bytes.empty()) {
        const ssize_t step = write(_handle, bytes.data(), bytes.size());
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(step));
    }
    return true;
}

bool AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
    return AppendFile(path).Write(bytes);
}

}  // namespace platform
