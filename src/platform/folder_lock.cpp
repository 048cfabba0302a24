#include "platform/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

constexpr char kLockFile[] = "running.lock";
constexpr std::uintmax_t kLeastFreeBytes = 4 << 20;  // a save with its journal, several times over

// Empty when there is none.
std::string ObstacleIn(const std::filesystem::path& folder, int lockFile) {
    if (lockFile < 0 || access(folder.c_str(), W_OK) != 0) return std::strerror(errno);
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return "another copy of the game is using it";
    std::error_code unknown;
    return std::filesystem::space(folder, unknown).available < kLeastFreeBytes ? "the disk is full" : "";
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
    : _file(open((folder / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    const std::string obstacle = ObstacleIn(folder, _file);
    if (obstacle.empty()) return;
    if (_file >= 0) close(_file);
    throw std::runtime_error(fmt::format("{}: cannot keep saves there: {}", folder.string(), obstacle));
}

FolderLock::~FolderLock() {
    close(_file);
}

}  // namespace platform
