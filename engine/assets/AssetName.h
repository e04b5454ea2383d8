#pragma once
// Asset naming inside a pack or an atlas: names compare ignoring ASCII case, and an entry's asset name is its
// file name without folders and without the extension.
#include <string>
#include <string_view>

namespace engine {

class AssetName {
  public:
    /// ASCII letters lower-cased; every other byte (UTF-8 included) kept as it is.
    static std::string Fold(std::string_view text);
    /// Whether two names are equal ignoring ASCII case.
    static bool SameIgnoringCase(std::string_view a, std::string_view b);
    /// "AbIndex/Sprite_BG.json" -> "sprite_bg": the last path part up to its last dot, folded. A leading dot
    /// starts the name, not an extension (".keep" -> ".keep").
    static std::string OfPath(std::string_view path);
    /// "a/Pic.PNG" -> "png": the extension of the last path part without the dot, folded; empty when none.
    static std::string ExtensionOf(std::string_view path);
};

}  // namespace engine
