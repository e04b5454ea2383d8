/*
 * Checks and joins relative names purely as text, without touching the file system.
 */
#include "engine/assets/AssetPath.h"

namespace engine {

bool AssetPath::IsSafeRelative(std::string_view name) {
    // The explicit length 3 keeps the NUL in the set; without it the view would end before that
    // character.
    if (name.empty() || name.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = name.find('/', start);
        std::string_view part =
            name.substr(start, slash == std::string_view::npos ? name.npos : slash - start);
        // Empty parts cover a leading, trailing or doubled slash: "/a", "a/" and "a//b" are all
        // refused.
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

std::string AssetPath::Sibling(std::string_view file, std::string_view name) {
    std::size_t slash = file.rfind('/');
    if (slash == std::string_view::npos) return std::string(name);
    std::string joined(file.substr(0, slash + 1));
    joined += name;
    return joined;
}

}  // namespace engine
