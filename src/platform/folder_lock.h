// Makes a data folder this process's alone: two copies of the game would each pay out of, and write over, one save.
// The system lets go of it when the process ends, however that happens.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

// The data folder cannot keep the saves. The message is one line, in English, for the terminal and the logs.
class FolderError : public std::runtime_error {
public:
    enum class Cause { Unwritable, Full, InUse };

    FolderError(const std::filesystem::path& folder, Cause cause, const std::string& detail);

    std::filesystem::path folder;
    Cause cause;
};

class FolderLock {
public:
    // Throws a FolderError when another copy has the folder, nothing can be written there or its disk is full.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _file = -1;
};

}  // namespace platform
