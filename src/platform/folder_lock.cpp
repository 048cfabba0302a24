#include "platform/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace platform {
namespace {

constexpr std::uintmax_t kLeastFreeBytes = 4 << 20;  // a save with its journal, several times over

struct Obstacle {
    FolderError::Cause cause;
    std::string detail;
};

std::optional<Obstacle> ObstacleIn(const std::filesystem::path& folder, int lockFile) {
    using enum FolderError::Cause;
    if (lockFile < 0 || access(folder.c_str(), W_OK) != 0)
        return Obstacle{errno == ENOSPC ? Full : Unwritable, std::strerror(errno)};
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return Obstacle{InUse, "another copy of the game is using it"};
    std::error_code unknown;
    if (std::filesystem::space(folder, unknown).available < kLeastFreeBytes) return Obstacle{Full, "the disk is full"};
    return std::nullopt;
}

}  // namespace

FolderError::FolderError(const std::filesystem::path& folder, Cause cause, const std::string& detail)
    : std::runtime_error(fmt::format("{}: cannot keep saves there: {}", folder.string(), detail)),
      folder(folder),
      cause(cause) {}

// The lock is held on the folder itself: a file in it could be deleted from under a running game, and a second copy
// would then lock a new one.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : _file(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    const std::optional<Obstacle> obstacle = ObstacleIn(folder, _file);
    if (!obstacle) return;
    if (_file >= 0) close(_file);
    throw FolderError(folder, obstacle->cause, obstacle->detail);
}

FolderLock::~FolderLock() {
    close(_file);
}

}  // namespace platform
