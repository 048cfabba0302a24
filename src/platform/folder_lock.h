// Makes a data folder this process's alone: two copies of the game would each pay out of, and write over, one save.
// The system lets go of it when the process ends, however that happens.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// The data folder cannot keep the saves. The message is one line, in English, for the terminal and the logs.
class FolderError : public std::runtime_error {
public:
    // Blocked: something that is not a file stands where the game keeps one of its own (`file` names it). Link: a
    // link stands there, which would have the game read or write a file outside its folder.
    enum class Cause { Unwritable, Full, InUse, Blocked, Link };

    FolderError(const std::filesystem::path& folder, Cause cause, const std::string& detail);

    std::filesystem::path folder;
    Cause cause;
    std::filesystem::path file;
};

// What the game keeps in its data folder, by name, and what it finds there.
struct FolderFiles {
    std::vector<std::string> files;       // read and replaced, or added to
    std::vector<std::string> drafts;      // written afresh beside a file and renamed over it
    std::vector<std::string> databases;   // the store's to look at, or set aside; their journals are looked at here
    std::vector<std::string> journalled;  // files or drafts above that are databases too, whose journals are looked at
    // What lies beside each save in `users`, by the ending of its name ("NAME.db" + ".last-good"), as above.
    struct Beside {
        std::vector<std::string> files;
        std::vector<std::string> drafts;
        std::vector<std::string> journalled;
    };
    Beside besideEachSave;
};

// Throws a FolderError (Blocked) when a pipe, a device, a socket or a folder stands where the game keeps a file: the
// game would wait on it for ever or fail at each write; and one (Link) when a link stands there, which the game would
// follow out of its folder. A draft may be anything but a folder, as its writer removes it first. Beside each
// database named here or lying in `users`, its journals are checked as files; a database itself only for a pipe, a
// device, a socket or a link, which would hold the store for ever or lead it elsewhere, where it sets aside anything
// else. The folder itself, and `users`, may be links: a garden moved to another disk is still the player's; but
// `users` is refused (Blocked) where it is, or leads to, anything but a folder. Nothing is removed or changed.
void RefuseWhatIsNotAFile(const std::filesystem::path& folder, const FolderFiles& expected);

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
