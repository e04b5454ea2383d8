#pragma once
// Relative asset names that may be joined under a root folder without leaving it.
#include <string>
#include <string_view>

namespace engine {

class AssetPath {
  public:
    /// Whether a name is safe to join under a root: not empty, not absolute, parts separated by '/', no
    /// empty,
    /// "." or ".." part, no backslash, colon or NUL.
    static bool IsSafeRelative(std::string_view name);
    /// `name` taken in the folder that holds `file`: ("a/b.json", "c.png") -> "a/c.png"; ("b.json", "c.png")
    /// -> "c.png".
    static std::string Sibling(std::string_view file, std::string_view name);
};

}  // namespace engine
