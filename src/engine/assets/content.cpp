/*
 * Finds content files by folder and stem, whatever their extension or subfolder. The first
 * question about a folder scans it under each root and keeps the index in the shared Library;
 * later ones read that index, so a file added afterwards stays unseen until AddContentRoot clears
 * it.
 */
#include "engine/assets/content.h"

#include <fmt/format.h>

#include <map>

#include "base/build_info.h"
#include "base/files.h"
#include "base/global.h"
#include "base/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using FolderIndex = std::map<std::string, fs::path, std::less<>>;

struct Library {
    std::vector<fs::path> roots{ContentRoot()};
    std::map<std::string, FolderIndex, std::less<>> folders;
};

fs::path LocateContent() {
    std::error_code error;
    const fs::path installed = fs::read_symlink("/proc/self/exe", error).parent_path() / "../share/verdimere/content";
    // Prefers the content installed beside the program's own folder and falls back to the source
    // tree.
    return fs::is_directory(installed, error) ? installed.lexically_normal() : fs::path(base::SourceDir()) / "content";
}

FolderIndex Scan(const fs::path& folder) {
    FolderIndex index;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) continue;
        // emplace keeps the first file of a name, and the rest are reported: a.png and a.json in
        // one folder collide on a.
        const auto [existing, added] = index.emplace(entry.path().stem().string(), entry.path());
        if (!added) base::ReportFailure(entry.path().string(), "has the same name as " + existing->second.string());
    }
    return index;
}

const FolderIndex& IndexOf(std::string_view folder) {
    Library& library = base::Global<Library>();
    if (const auto known = library.folders.find(folder); known != library.folders.end()) return known->second;
    FolderIndex index;
    // merge leaves names already present alone, so going from the last root back lets a later root
    // override an earlier one.
    for (auto root = library.roots.rbegin(); root != library.roots.rend(); ++root) index.merge(Scan(*root / folder));
    return library.folders[std::string(folder)] = std::move(index);
}

}  // namespace

const fs::path& ContentRoot() {
    static const fs::path root = LocateContent();
    return root;
}

void AddContentRoot(const fs::path& root) {
    base::Global<Library>().roots.push_back(root);
    // The indexes were built without this root and must be scanned again; references into them end
    // here.
    base::Global<Library>().folders.clear();
}

std::optional<fs::path> FindContent(std::string_view folder, std::string_view stem) {
    const FolderIndex& index = IndexOf(folder);
    const auto found = index.find(stem);
    return found == index.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> ListContent(std::string_view folder) {
    std::vector<std::string> stems;
    for (const auto& [stem, path] : IndexOf(folder)) stems.push_back(stem);
    return stems;
}

base::Json ReadContentJson(std::string_view folder, std::string_view stem) {
    const auto path = FindContent(folder, stem);
    const auto text = path ? base::ReadFile(*path) : std::nullopt;
    // A file that cannot be read ends up here like a missing one.
    if (!text) throw ContentError(fmt::format("{}/{}: no such file", folder, stem));
    try {
        return base::ParseJson(*text, base::JsonMode::Strict);
    } catch (const base::JsonError& error) {
        throw ContentError(fmt::format("{}/{}: {}", folder, stem, error.what()));
    }
}

}  // namespace engine
