// A file that lines are added to, at the end, as the logs are. Only a regular file is ever opened: a pipe put at its
// name while the game runs would hold the game at the opening for as long as nothing reads it, and a link there would
// send the lines to another file.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

class AppendFile {
public:
    AppendFile() = default;
    // Made when missing. Closed (IsOpen false) where something that is not a regular file stands (a link too), or it
    // cannot be.
    explicit AppendFile(const std::filesystem::path& path);
    AppendFile(AppendFile&& other) noexcept;
    AppendFile& operator=(AppendFile&& other) noexcept;
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;
    ~AppendFile();

    bool IsOpen() const { return _handle >= 0; }
    // All of it, or false.
    bool Write(std::string_view bytes);

private:
    int _handle = -1;
};

// Opens, adds and closes: false when nothing could be added.
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace platform
