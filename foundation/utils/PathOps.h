#pragma once
// Path texts of the common utility library: separator rewriting, folder, name and extension parts.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

namespace paths {
/// Every `from` replaced by `to` in one left-to-right pass without overlaps, so "///" with "//" -> "/"
/// leaves "//".
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Every "\" to "/", then "////", then "//" to "/", then every "/" to "//".
std::string ChangePath(std::string_view path);
/// Commonfun: the text before the last "/" after its own separator rewriting; CommonFunction: the
/// platform's directory part.
std::string GetFolderByPaht(UtilFlavor flavor, std::string_view path);
/// Commonfun: the text after the last "\" (empty without one); CommonFunction: the platform's file name.
std::string GetNameByPath(UtilFlavor flavor, std::string_view path);
/// The text before the last "."; the whole text when there is none.
std::string WithOutExtension(std::string_view path);
/// The directory part by the platform's rules ("/" only); empty for a bare name or the root itself.
std::string DirectoryPart(std::string_view path);
/// The file-name part by the platform's rules; empty when the path ends with a separator.
std::string FileNamePart(std::string_view path);
/// The path's parts from the top down, the file name last; a root separator adds nothing.
std::vector<std::string> GetDirectoryList(std::string_view path);
/// The top-most directory part of the path; empty for a bare name.
std::string GetFirstDirectory(std::string_view path);
}  // namespace paths

template <UtilFlavor F>
class PathOps {
  public:
    /// Rewrites separators to doubled forward slashes.
    static std::string Static_ChangePath(std::string_view path) { return paths::ChangePath(path); }
    /// The folder part of a file path (the twins differ, see paths::GetFolderByPaht).
    static std::string Static_GetFolderByPaht(std::string_view path) {
        return paths::GetFolderByPaht(F, path);
    }
    /// The name part of a file path (the twins differ, see paths::GetNameByPath).
    static std::string Static_GetNameByPath(std::string_view path) { return paths::GetNameByPath(F, path); }
    /// The text before the last ".".
    static std::string WithOutExtension(std::string_view path) requires(F == UtilFlavor::Commonfun) {
        return paths::WithOutExtension(path);
    }
    /// The text before the last ".".
    static std::string Static_WithOutExtension(std::string_view path) requires(F ==
                                                                               UtilFlavor::CommonFunction) {
        return paths::WithOutExtension(path);
    }
    /// a/b/c.txt gives a, b, c.txt.
    static std::vector<std::string> GetDirectoryList(std::string_view path) requires(F ==
                                                                                     UtilFlavor::Commonfun) {
        return paths::GetDirectoryList(path);
    }
    /// a/b/c.txt gives a.
    static std::string GetFirstDirectory(std::string_view path) requires(F == UtilFlavor::Commonfun) {
        return paths::GetFirstDirectory(path);
    }
};

}  // namespace zumzum
