#include "platform/disk_flush.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <utility>

namespace platform {
namespace {

struct Recorder {
    std::mutex mutex;
    bool on = false;
    std::vector<std::filesystem::path> flushed;
};

// The process's, not the run's: the threads that flush (the copies', the files' writer) may be the first to ask for
// it, and a run's globals are made on the main thread. Recording is off until a test turns it on, and turning it off
// forgets what it kept.
Recorder& Flushes() {
    static Recorder recorder;
    return recorder;
}

}  // namespace

int FlushToDisk(int handle, const std::filesystem::path& path) {
    const int why = fsync(handle) == 0 ? 0 : errno;
    Recorder& recorder = Flushes();
    const std::scoped_lock lock(recorder.mutex);
    if (recorder.on && why == 0) recorder.flushed.push_back(path);
    return why;
}

int FlushFolder(const std::filesystem::path& folder) {
    const std::filesystem::path name = folder.empty() ? "." : folder;
    const int handle = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return errno;
    const int why = FlushToDisk(handle, name);
    close(handle);
    return why;
}

void RecordDiskFlushes(bool on) {
    Recorder& recorder = Flushes();
    const std::scoped_lock lock(recorder.mutex);
    recorder.on = on;
    if (!on) recorder.flushed.clear();
}

std::vector<std::filesystem::path> TakeDiskFlushes() {
    Recorder& recorder = Flushes();
    const std::scoped_lock lock(recorder.mutex);
    return std::exchange(recorder.flushed, {});
}

}  // namespace platform
