// Makes a data folder this process's alone: two copies of the game would each pay out of, and write over, one save.
// The system lets go of it when the process ends, however that happens.
#pragma once

#include <filesystem>

namespace platform {

class FolderLock {
public:
    // Throws, with a line for the player, when another copy has the folder or nothing can be written there.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _file = -1;
};

}  // namespace platform
