// A new, empty folder that goes with this object. A play that is killed, or that crashes, cannot remove its folder:
// the next one to make a folder removes it instead, once nothing holds that folder's lock any more.
#pragma once

#include <filesystem>

namespace play {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // Removes it now, if it is still there.
    void Remove();

    // Removes, in the temporary folder, the folders of plays that have gone without removing theirs.
    static void RemoveLeftovers();

private:
    std::filesystem::path _path;
    int _lock = -1;  // held as long as the folder is ours
};

}  // namespace play
