/*
 * Mounts a size-limited tmpfs on a fresh temporary folder and uses it up, either by bytes or by
 * number of files. Both ways of filling count as done only when the system answers ENOSPC; another
 * error throws.
 */
#include "support/small_disk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

namespace support {

SmallDisk::SmallDisk(int kilobytes, int files) {
    std::string made = (std::filesystem::temp_directory_path() / "small-disk-XXXXXX").string();
    // Replaces the X's in place with a unique suffix. On failure the path stays empty and the disk
    // counts as not made.
    if (!mkdtemp(made.data())) return;
    _path = made;
    std::string size = "size=" + std::to_string(kilobytes) + "k,mode=0700";
    if (files > 0) size += ",nr_inodes=" + std::to_string(files);
    _mounted = mount("tmpfs", _path.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) == 0;
}

SmallDisk::~SmallDisk() {
    // Unmounting comes first, since a folder that is still a mount point cannot be removed.
    // Detaching works even while a file on the disk is open.
    if (_mounted) umount2(_path.c_str(), MNT_DETACH);
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
}

void SmallDisk::Fill() {
    const std::string filler = (_path / "filler").string();
    const int file = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) throw std::runtime_error("the small disk takes no filler");
    const std::string page(4096, 'x');
    int why = 0;
    for (;;) {
        // A write may be cut short when little room is left; the loop goes on until one fails
        // outright, so the last bytes are used too.
        const ssize_t wrote = write(file, page.data(), page.size());
        // Kept at once, because close may overwrite errno.
        if (wrote < 0) why = errno;
        if (wrote <= 0) break;
    }
    close(file);
    if (why != ENOSPC) throw std::runtime_error("the small disk was not filled: " + std::to_string(why));
}

void SmallDisk::FillWithFiles() {
    for (int number = 0;; ++number) {
        const std::string name = (_path / ("empty-" + std::to_string(number))).string();
        // O_EXCL makes every turn create a new file; opening an existing one would use up no
        // inode.
        const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (file >= 0) {
            close(file);
            continue;
        }
        if (errno != ENOSPC)
            throw std::runtime_error("the small disk was not filled with files: " + std::to_string(errno));
        return;
    }
}

}  // namespace support
