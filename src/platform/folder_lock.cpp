#include "platform/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <set>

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
        case regular: return "a file";
        case not_found: return "a link that leads nowhere";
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
        if (type == fs::file_type::symlink) {
            FolderError error(folder, FolderError::Cause::Link, fmt::format("{} is a link, not a file", name));
            error.file = name;
            throw error;
        }
        FolderError error(folder, FolderError::Cause::Blocked, fmt::format("{} is {}, not a file", name, KindOf(type)));
        error.file = name;
        throw error;
    };
    // Each name as it stands, a link as a link. What cannot be looked at is left to the opening, which says why.
    const auto typeOf = [&](const std::string& name) {
        std::error_code unread;
        return fs::symlink_status(folder / name, unread).type();
    };
    const auto checkFile = [&](const std::string& name) {
        const fs::file_type type = typeOf(name);
        if (type != fs::file_type::not_found && type != fs::file_type::regular && type != fs::file_type::none)
            refuse(name, type);
    };
    const auto checkDraft = [&](const std::string& name) {
        if (const fs::file_type type = typeOf(name); type == fs::file_type::directory) refuse(name, type);
    };
    const auto checkDatabase = [&](const std::string& name) {
        if (const fs::file_type type = typeOf(name); type != fs::file_type::directory) checkFile(name);
    };
    // SQLite would wait for ever on a pipe where it keeps a journal, and fail at each write on a folder there.
    const auto checkJournals = [&](const std::string& database) {
        for (const char* journal : kJournals) checkFile(database + journal);
    };

    for (const std::string& name : expected.files) checkFile(name);
    for (const std::string& name : expected.drafts) checkDraft(name);
    for (const std::string& name : expected.databases) {
        checkDatabase(name);
        checkJournals(name);
    }
    for (const std::string& name : expected.journalled) checkJournals(name);
    // A save is known by any of its names: the copy of one that was lost is looked at too.
    const FolderFiles::Beside& beside = expected.besideEachSave;
    std::vector<std::string> endings = {""};
    for (const auto* names : {&beside.files, &beside.drafts})
        endings.insert(endings.end(), names->begin(), names->end());
    for (const std::string& database : beside.journalled) {
        for (const char* journal : kJournals) endings.push_back(database + journal);
    }
    for (const char* journal : kJournals) endings.emplace_back(journal);
    // The saves' folder may be a link to a folder elsewhere; anything else there would fail every sign-in.
    const fs::path users = folder / "users";
    if (const fs::file_type type = typeOf("users"); type != fs::file_type::not_found && type != fs::file_type::none) {
        std::error_code unread;
        if (const fs::file_type leadsTo = fs::status(users, unread).type();
            leadsTo != fs::file_type::directory && leadsTo != fs::file_type::none) {
            FolderError error(folder, FolderError::Cause::Blocked,
                              fmt::format("users is {}, not a folder", KindOf(leadsTo)));
            error.file = "users";
            throw error;
        }
    }
    std::set<std::string> saves;  // in order, so that the first of several is named, whatever order the folder has
    std::error_code unread;
    for (const fs::directory_entry& entry : fs::directory_iterator(users, unread)) {
        const std::string name = (fs::path("users") / entry.path().filename()).string();
        for (const std::string& ending : endings) {
            if (name.ends_with(".db" + ending)) saves.insert(name.substr(0, name.size() - ending.size()));
        }
    }
    for (const std::string& save : saves) {
        checkDatabase(save);
        checkJournals(save);
        for (const std::string& ending : beside.files) checkFile(save + ending);
        for (const std::string& ending : beside.drafts) checkDraft(save + ending);
        for (const std::string& ending : beside.journalled) checkJournals(save + ending);
    }
}

FolderLock::~FolderLock() {
    close(_file);
}

}  // namespace platform
