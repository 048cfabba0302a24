#include "platform/store/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <system_error>

#include "platform/disk_flush.h"

namespace platform {
namespace {

constexpr int kMaxAsideNames = 10000;

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int why) {
    throw std::filesystem::filesystem_error(what, path, std::error_code(why, std::generic_category()));
}

// Writes all that `fill` gives to a file that this call creates, and flushes it to the disk. False when a file of that
// name exists already. `fill` writes through the function it is given, which answers the system's error, 0 for none,
// and answers its own.
using Fill = std::function<int(const std::function<int(std::string_view)>& write)>;

bool WriteNew(const std::filesystem::path& path, const Fill& fill) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0) {
        if (errno == EEXIST) return false;
        Fail("cannot create", path, errno);
    }
    const auto write = [&](std::string_view bytes) {
        for (std::size_t written = 0; written < bytes.size();) {
            const ssize_t step = ::write(file, bytes.data() + written, bytes.size() - written);
            if (step < 0 && errno == EINTR) continue;
            if (step <= 0) return step < 0 ? errno : EIO;
            written += static_cast<std::size_t>(step);
        }
        return 0;
    };
    const int failed = fill(write);
    const int synced = failed != 0 ? 0 : FlushToDisk(file, path);
    const int closed = close(file) == 0 ? 0 : errno;
    if (failed != 0 || synced != 0 || closed != 0) {
        unlink(path.c_str());
        Fail(failed != 0 ? "cannot write" : "cannot flush", path, failed != 0 ? failed : synced != 0 ? synced : closed);
    }
    return true;
}

bool WriteNew(const std::filesystem::path& path, std::string_view bytes) {
    return WriteNew(path, [&](const auto& write) { return write(bytes); });
}

// A rename or a new name is on the disk only once its folder is.
void SyncFolder(const std::filesystem::path& path) {
    if (const int why = FlushFolder(path.parent_path()); why != 0) Fail("cannot flush the folder of", path, why);
}

std::filesystem::path AsideName(const std::filesystem::path& path, int number) {
    return path.string() + ".damaged" + (number == 1 ? "" : "-" + std::to_string(number));
}

// Writes a draft beside the file and renames it over the file, both on the disk.
void ReplaceWith(const std::filesystem::path& path, const Fill& fill) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path draft = path.string() + ".new";
    unlink(draft.c_str());  // what a write cut short left behind
    if (!WriteNew(draft, fill)) Fail("cannot write", draft, EEXIST);
    if (rename(draft.c_str(), path.c_str()) != 0) {
        const int why = errno;
        unlink(draft.c_str());
        Fail("cannot replace", path, why);
    }
    SyncFolder(path);
}

}  // namespace

void ReplaceFileDurablyWithCopyOf(const std::filesystem::path& path, const std::filesystem::path& source) {
    struct Source {
        int file;
        ~Source() {
            if (file >= 0) close(file);
        }
    } from{open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)};
    struct stat status{};
    if (from.file < 0 || fstat(from.file, &status) != 0) Fail("cannot read", source, errno);
    if (!S_ISREG(status.st_mode)) Fail("cannot read", source, EINVAL);
    int unread = 0;  // the source's own error, which is no fault of the file written
    try {
        ReplaceWith(path, [&](const auto& write) {
            std::string step(std::size_t{1} << 20, '\0');
            for (;;) {
                const ssize_t got = read(from.file, step.data(), step.size());
                if (got < 0 && errno == EINTR) continue;
                if (got < 0) return unread = errno;
                if (got == 0) return 0;
                if (const int why = write(std::string_view(step.data(), static_cast<std::size_t>(got))); why != 0)
                    return why;
            }
        });
    } catch (const std::filesystem::filesystem_error&) {
        if (unread != 0) Fail("cannot read", source, unread);
        throw;
    }
}

void ReplaceFileDurably(const std::filesystem::path& path, std::string_view bytes) {
    ReplaceWith(path, [&](const auto& write) { return write(bytes); });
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
