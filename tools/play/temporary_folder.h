// A new, empty folder that goes with this object.
#pragma once

#include <filesystem>

#include "base/random.h"

namespace play {

class TemporaryFolder {
public:
    TemporaryFolder() { std::filesystem::create_directory(_path); }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path = std::filesystem::temp_directory_path() / ("verdimere-" + base::NewGuid());
};

}  // namespace play
