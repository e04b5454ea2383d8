#include "foundation/utils/PathOps.h"

#include <filesystem>

namespace zumzum::paths {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    size_t start = 0;
    for (size_t hit = text.find(from); hit != std::string_view::npos; hit = text.find(from, start)) {
        result.append(text.substr(start, hit - start)).append(to);
        start = hit + from.size();
    }
    result.append(text.substr(start));
    return result;
}

std::string ChangePath(std::string_view path) {
    std::string text = ReplaceAll(path, "\\", "/");
    text = ReplaceAll(text, "////", "/");
    text = ReplaceAll(text, "//", "/");
    return ReplaceAll(text, "/", "//");
}

std::string GetFolderByPaht(UtilFlavor flavor, std::string_view path) {
    if (flavor == UtilFlavor::CommonFunction) return DirectoryPart(path);
    std::string text = ReplaceAll(path, "\\", "/");
    text = ReplaceAll(text, "//", "/");
    text = ReplaceAll(text, "\"", "/");
    size_t last = text.rfind('/');
    if (last != std::string::npos) text.resize(last);
    return ReplaceAll(text, "/", "//");
}

std::string GetNameByPath(UtilFlavor flavor, std::string_view path) {
    if (flavor == UtilFlavor::CommonFunction) return FileNamePart(path);
    size_t last = path.rfind('\\');
    return last == std::string_view::npos ? std::string() : std::string(path.substr(last + 1));
}

std::string WithOutExtension(std::string_view path) {
    return std::string(path.substr(0, path.rfind('.')));
}

std::string DirectoryPart(std::string_view path) {
    std::filesystem::path p(path);
    // The root has no parent: stopping there ends the walks below.
    if (p.relative_path().empty()) return {};
    return p.parent_path().string();
}

std::string FileNamePart(std::string_view path) {
    return std::filesystem::path(path).filename().string();
}

std::vector<std::string> GetDirectoryList(std::string_view path) {
    std::vector<std::string> parts;
    for (std::string rest(path); !rest.empty(); rest = DirectoryPart(rest)) {
        std::string name = FileNamePart(rest);
        if (!name.empty()) parts.insert(parts.begin(), std::move(name));
    }
    return parts;
}

std::string GetFirstDirectory(std::string_view path) {
    std::string first;
    for (std::string rest = DirectoryPart(path); !rest.empty(); rest = DirectoryPart(rest))
        first = rest;
    return first;
}

}  // namespace zumzum::paths
