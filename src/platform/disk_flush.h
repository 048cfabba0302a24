// The one way the game asks the disk to keep for good what it has written: a file's bytes, or the names in a folder.
// Every durable write flushes through here, so a flush that goes missing can be seen: while recording is on, each
// flush is kept by the path it was made for, for a test to count.
#pragma once

#include <filesystem>
#include <vector>

namespace platform {

// The flush of an open file or folder: 0 once it is on the disk, else the system's reason.
int FlushToDisk(int handle, const std::filesystem::path& path);

// Puts the names in a folder on the disk: a file made or renamed there is found by them after a power cut. 0, or the
// system's reason.
int FlushFolder(const std::filesystem::path& folder);

// While on, every flush is kept, in order; taking them empties the list. Off at the start, and off keeps nothing.
void RecordDiskFlushes(bool on);
std::vector<std::filesystem::path> TakeDiskFlushes();

}  // namespace platform
