/*
 * Filters and groups lists of path strings, and deletes folder trees. The filters share two tests:
 * one reads just the text of a path, the other asks the disk, so its answer depends on what exists
 * at the time of the call. The delete goes depth first, because a folder can be removed only once
 * it is empty.
 */
#include "tools/assettool/PathTools.h"

#include <filesystem>

#include "foundation/utils/PathOps.h"

namespace zumzum {
namespace fs = std::filesystem;
namespace {
// The entry's own name, after its last separator of either kind: the kept file is found on desktop paths
// as on backslash paths.
std::string EntryName(const std::string& path) {
    const size_t last = path.find_last_of("/\\");
    return last == std::string::npos ? path : path.substr(last + 1);
}

// Throws filesystem_error on the first failure.
void DeleteTree(const fs::path& folder, std::ostream& out) {
    // symlink_status looks at a link itself, not its target, so a link to a folder is no directory
    // here: as an entry it is removed like a file, as the root it ends the call at once.
    if (!fs::is_directory(fs::symlink_status(folder))) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        if (fs::is_directory(status)) {
            DeleteTree(entry.path(), out);
            continue;
        }
        const std::string path = entry.path().string();
        if (EntryName(path) == "web.config") continue;
        fs::remove(entry.path());
        out << path << "\n";
    }
    // Throws while a kept file is still inside.
    fs::remove(folder);
}
}  // namespace

bool PathTools::HasExtension(std::string_view path, std::string_view extension) {
    // The extension runs from the last dot of the file name and is compared with case:
    // "a.png.meta" gives ".meta", while a file named just ".meta" has none.
    return fs::path(path).extension().string() == extension;
}

bool PathTools::IsFolder(const std::string& path) {
    // With the error_code overload a missing or unreadable path counts as no folder instead of
    // throwing.
    std::error_code error;
    return fs::is_directory(path, error);
}

std::vector<std::string> PathTools::PassMete(const std::vector<std::string>& paths) {
    std::vector<std::string> kept;
    for (const std::string& path : paths)
        if (!HasExtension(path, ".meta")) kept.push_back(path);
    return kept;
}

std::vector<std::string> PathTools::PassDir(const std::vector<std::string>& paths) {
    std::vector<std::string> kept;
    for (const std::string& path : paths)
        if (!IsFolder(path)) kept.push_back(path);
    return kept;
}

std::map<std::string, std::vector<std::string>> PathTools::SortByFolder(
    const std::vector<std::string>& paths) {
    std::map<std::string, std::vector<std::string>> byFolder;
    for (const std::string& path : paths)
        byFolder[paths::DirectoryPart(path)].push_back(path);
    return byFolder;
}

std::string PathTools::PathFormat(std::string_view path) {
    // Doubled slashes are collapsed before the final doubling, so a\b and a//b both end as a//b.
    std::string text = paths::ReplaceAll(path, "\\", "/");
    text = paths::ReplaceAll(text, "//", "/");
    text = paths::ReplaceAll(text, "\"", "/");
    return paths::ReplaceAll(text, "/", "//");
}

void PathTools::DeleteDir(const std::string& path, std::ostream& out) {
    try {
        DeleteTree(path, out);
    } catch (const std::exception& failure) {
        // Files deleted before the failure stay deleted; their paths are already in out.
        out << failure.what() << "\n";
    }
}

}  // namespace zumzum
