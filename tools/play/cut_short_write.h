// What a kill leaves of a database that it stopped in the middle of a write: its files as they stood at that moment,
// taken while a write transaction is open on them, and put back once it has gone. The write deletes every row of every
// table, a few pages of the database's memory at a time, so that much of it is on the disk long before it commits:
// read as it lies, the database would have lost what it held.
#pragma once

#include <filesystem>
#include <string>

namespace play {

enum class CutShort {
    // In the rollback journal's mode, as a save brought back from its copy is until its first opening: the journal
    // beside it holds the pages as they were, and many of the file's are the write's already.
    HotJournal,
    // In the write-ahead journal's mode: what was committed last is in the journal only, not yet in the file, and the
    // write after it never committed.
    Wal,
};

// Leaves the database at `file`, which nothing has open, so. For Wal, `committed` is run and committed first, as the
// last write that the database took before the kill.
void CutAWriteShort(const std::filesystem::path& file, CutShort how, const std::string& committed = "");

}  // namespace play
