#include "base/files.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace base {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path, error)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path draft = path.string() + ".new";
    errno = 0;
    std::ofstream file(draft, std::ios::binary | std::ios::trunc);
    file << bytes;
    file.close();
    const int why = errno != 0 ? errno : EIO;  // the stream keeps the reason to itself
    std::error_code ignored;
    if (!file) {
        std::filesystem::remove(draft, ignored);
        throw std::filesystem::filesystem_error("cannot write", path, std::error_code(why, std::generic_category()));
    }
    std::error_code renamed;
    std::filesystem::rename(draft, path, renamed);
    if (!renamed) return;
    std::filesystem::remove(draft, ignored);
    throw std::filesystem::filesystem_error("cannot replace", path, renamed);
}

}  // namespace base
