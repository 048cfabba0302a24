#include "play/temporary_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <vector>

#include "base/random.h"

namespace play {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "verdimere-";
constexpr std::string_view kLockSuffix = ".lock";

fs::path LockOf(const fs::path& folder) {
    return folder.string() + std::string(kLockSuffix);
}

// The lock is taken before its folder is made and let go only once the folder has gone (or its play has): a folder
// whose lock can be taken belongs to no play.
int TakeLock(const fs::path& lock, bool create) {
    const int file = open(lock.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0600);
    if (file >= 0 && flock(file, LOCK_EX | LOCK_NB) != 0) {
        close(file);
        return -1;
    }
    return file;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : _path(fs::temp_directory_path() / (std::string(kPrefix) + base::NewGuid())) {
    [[maybe_unused]] static const bool swept = (RemoveLeftovers(), true);
    _lock = TakeLock(LockOf(_path), true);
    fs::create_directory(_path);
}

TemporaryFolder::~TemporaryFolder() {
    Remove();
}

void TemporaryFolder::Remove() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
    if (_lock < 0) return;
    fs::remove(LockOf(_path), ignored);
    close(std::exchange(_lock, -1));
}

void TemporaryFolder::RemoveLeftovers() {
    std::error_code error;
    std::vector<fs::path> locks;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(kPrefix) && name.ends_with(kLockSuffix)) locks.push_back(entry.path());
    }
    for (const fs::path& lockFile : locks) {
        const fs::path folder = lockFile.string().substr(0, lockFile.string().size() - kLockSuffix.size());
        // Without its folder, a play may be about to make it.
        if (!fs::is_directory(folder, error)) continue;
        const int lock = TakeLock(lockFile, false);
        if (lock < 0) continue;  // its play goes on
        fs::remove_all(folder, error);
        fs::remove(lockFile, error);
        close(lock);
    }
}

}  // namespace play
