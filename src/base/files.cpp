#include "base/files.h"

#include <fmt/format.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "base/log.h"

namespace base {

FileRead TryReadFile(const std::filesystem::path& path, std::uintmax_t limit) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (error) return {std::nullopt, error.message()};
    if (status.type() != std::filesystem::file_type::regular) return {std::nullopt, "not a regular file", true};
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return {std::nullopt, error.message()};
    if (size > limit) return {std::nullopt, fmt::format("holds {} bytes, more than {}", size, limit), true};
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) return {std::nullopt, errno != 0 ? std::strerror(errno) : "cannot be opened"};
    // It may have grown since: no more than the limit is read, and a file that still goes on is refused.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    while (file && bytes.size() <= limit) {
        char more[4096];
        file.read(more, sizeof more);
        bytes.append(more, static_cast<std::size_t>(file.gcount()));
    }
    if (bytes.size() > limit) return {std::nullopt, fmt::format("holds more than {} bytes", limit), true};
    if (file.bad()) return {std::nullopt, "cannot be read"};
    return {std::move(bytes), ""};
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t limit) {
    FileRead read = TryReadFile(path, limit);
    if (!read.bytes && !read.Missing()) LogError("[Files] {} is not read: {}", path.string(), read.error);
    return std::move(read.bytes);
}

namespace {

std::atomic<DraftFault> draftFault = nullptr;

// Into a draft that this call creates: whatever stood at its name (a pipe would hold the write for ever, a link would
// send it elsewhere) was what an earlier write left behind, and is removed. Made exclusively, a new name is never a
// link followed.
int WriteDraft(const std::filesystem::path& draft, std::string_view bytes) {
    std::error_code removed;
    std::filesystem::remove(draft, removed);
    if (removed) return removed.value();
    errno = 0;
    std::FILE* file = std::fopen(draft.c_str(), "wbx");
    if (!file) return errno != 0 ? errno : EIO;
    const DraftFault fault = draftFault;
    int why = fault ? fault(draft) : 0;
    if (why == 0 && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) why = errno != 0 ? errno : EIO;
    if (std::fclose(file) != 0 && why == 0) why = errno != 0 ? errno : EIO;
    if (why != 0) std::filesystem::remove(draft, removed);
    return why;
}

}  // namespace

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path draft = path.string() + ".new";
    if (const int why = WriteDraft(draft, bytes); why != 0)
        throw std::filesystem::filesystem_error("cannot write", path, std::error_code(why, std::generic_category()));
    std::error_code renamed;
    std::filesystem::rename(draft, path, renamed);
    if (!renamed) return;
    std::error_code ignored;
    std::filesystem::remove(draft, ignored);
    throw std::filesystem::filesystem_error("cannot replace", path, renamed);
}

void SetDraftFault(DraftFault fault) {
    draftFault = fault;
}

}  // namespace base
