#pragma once
// Editor-side filters over lists of asset paths, and a folder-tree delete. Nothing in the running game
// calls them.
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace zumzum {

class PathTools {
  public:
    /// The paths whose extension is not ".meta".
    static std::vector<std::string> PassMete(const std::vector<std::string>& paths);
    /// The paths that are not existing folders.
    static std::vector<std::string> PassDir(const std::vector<std::string>& paths);
    /// A copy of the map without the entries whose key has the given extension (".png"); null gives an
    /// empty map.
    template <class V>
    static std::map<std::string, V> RemoveExtensionDic(const std::map<std::string, V>* map,
                                                       std::string_view extension) {
        std::map<std::string, V> kept;
        if (map == nullptr) return kept;
        for (const auto& [path, value] : *map)
            if (!HasExtension(path, extension)) kept.emplace(path, value);
        return kept;
    }
    /// A copy of the map without the keys that are existing folders; null gives an empty map.
    template <class V>
    static std::map<std::string, V> RemoveFolder(const std::map<std::string, V>* map) {
        std::map<std::string, V> kept;
        if (map == nullptr) return kept;
        for (const auto& [path, value] : *map)
            if (!IsFolder(path)) kept.emplace(path, value);
        return kept;
    }
    /// The folder part of each path (the platform's directory-name rule) to the paths in it, in input order.
    static std::map<std::string, std::vector<std::string>> SortByFolder(
        const std::vector<std::string>& paths);
    /// Every "\" to "/", then "//" to "/", then every double quote to "/", then every "/" to "//".
    static std::string PathFormat(std::string_view path);
    /// Deletes the folder tree, writing each deleted file's path to out; a file named "web.config" stays
    /// (and so does its folder). Links are removed, never followed. The first failure ends the delete and
    /// writes its message to out; nothing is thrown.
    static void DeleteDir(const std::string& path, std::ostream& out);

    static bool HasExtension(std::string_view path, std::string_view extension);
    static bool IsFolder(const std::string& path);
};

}  // namespace zumzum
