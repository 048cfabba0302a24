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

namespace {

std::string_view KindOf(std::filesystem::file_type type) {
    using enum std::filesystem::file_type;
    switch (type) {
        case directory: return "a folder";
        case fifo: return "a pipe";
        case socket: return "a socket";
        case block:
        case character: return "a device";
        default: return "of a kind unknown";
    }
}

constexpr const char* kJournals[] = {"-journal", "-wal", "-shm"};

}  // namespace

void RefuseWhatIsNotAFile(const std::filesystem::path& folder, const FolderFiles& expected) {
    namespace fs = std::filesystem;
    const auto refuse = [&](const std::string& name, fs::file_type type) {
        FolderError error(folder, FolderError::Cause::Blocked, fmt::format("{} is {}, not a file", name, KindOf(type)));
        error.file = name;
        throw error;
    };
    // Links are followed, as the game's own opening of the file follows them. What cannot be looked at is left to
    // the opening, which says why.
    const auto check = [&](const std::string& name, bool folderToo) {
        std::error_code unread;
        const fs::file_type type = fs::status(folder / name, unread).type();
        if (type == fs::file_type::not_found || type == fs::file_type::regular || type == fs::file_type::none) return;
        if (type != fs::file_type::directory || folderToo) refuse(name, type);
    };
    for (const std::string& name : expected.files) check(name, true);
    for (const std::string& name : expected.drafts) {
        std::error_code unread;
        if (const fs::file_type type = fs::symlink_status(folder / name, unread).type();
            type == fs::file_type::directory)
            refuse(name, type);
    }
    std::vector<std::string> databases = expected.databases;
    std::error_code unread;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "users", unread)) {
        const std::string name = (fs::path("users") / entry.path().filename()).string();
        if (!name.ends_with(".db")) continue;
        check(name, false);
        databases.push_back(name);
    }
    // SQLite would wait for ever on a pipe where it keeps a journal, and fail at each write on a folder there.
    for (const std::string& database : databases) {
        for (const char* journal : kJournals) check(database + journal, true);
    }
}

FolderLock::~FolderLock() {
    close(_file);
}

}  // namespace platform
