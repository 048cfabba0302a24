#include "platform/store/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/disk_flush.h"

namespace platform {
namespace {

constexpr int kMaxAsideNames = 10000;

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int why) {
    throw std::filesystem::filesystem_error(what, path, std::error_code(why, std::generic_category()));
}

// Writes the whole of it to a file that this call creates, and flushes it to the disk. False when a file of that name
// exists already.
bool WriteNew(const std::filesystem::path& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) {
        if (errno == EEXIST) return false;
        Fail("cannot create", path, errno);
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t step = write(file, bytes.data() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) {
            const int why = step < 0 ? errno : EIO;
            close(file);
            unlink(path.c_str());
            Fail("cannot write", path, why);
        }
        written += static_cast<std::size_t>(step);
    }
    const int synced = FlushToDisk(file, path);
    const int closed = close(file) == 0 ? 0 : errno;
    if (synced != 0 || closed != 0) {
        unlink(path.c_str());
        Fail("cannot flush", path, synced != 0 ? synced : closed);
    }
    return true;
}

// A rename or a new name is on the disk only once its folder is.
void SyncFolder(const std::filesystem::path& path) {
    if (const int why = FlushFolder(path.parent_path()); why != 0) Fail("cannot flush the folder of", path, why);
}

std::filesystem::path AsideName(const std::filesystem::path& path, int number) {
    return path.string() + ".damaged" + (number == 1 ? "" : "-" + std::to_string(number));
}

}  // namespace

void ReplaceFileDurably(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path draft = path.string() + ".new";
    unlink(draft.c_str());  // what a write cut short left behind
    if (!WriteNew(draft, bytes)) Fail("cannot write", draft, EEXIST);
    if (rename(draft.c_str(), path.c_str()) != 0) {
        const int why = errno;
        unlink(draft.c_str());
        Fail("cannot replace", path, why);
    }
    SyncFolder(path);
}

std::filesystem::path KeepAside(const std::filesystem::path& path, std::string_view bytes) {
    for (int number = 1; number <= kMaxAsideNames; ++number) {
        const std::filesystem::path aside = AsideName(path, number);
        if (!WriteNew(aside, bytes)) continue;
        SyncFolder(aside);
        return aside;
    }
    Fail("no name is left beside", path, EEXIST);
}

std::filesystem::path MoveAside(const std::filesystem::path& path) {
    for (int number = 1; number <= kMaxAsideNames; ++number) {
        const std::filesystem::path aside = AsideName(path, number);
        std::error_code error;
        if (std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found) continue;
        // Linking keeps the name that was taken from being written over, where a rename would replace it.
        if (link(path.c_str(), aside.c_str()) != 0) {
            if (errno == EEXIST) continue;
            Fail("cannot set aside", path, errno);
        }
        if (unlink(path.c_str()) != 0) Fail("cannot set aside", path, errno);
        SyncFolder(aside);
        return aside;
    }
    Fail("no name is left beside", path, EEXIST);
}

}  // namespace platform
