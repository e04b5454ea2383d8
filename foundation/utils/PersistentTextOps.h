#pragma once
// Small line-list text files kept in the persistent data folder.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/utils/PersistentDataPath.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

namespace persistent_text {
/// Whether a caller's file name may be used inside the folder: one optional leading "/", then letters,
/// digits, ".", "_" or "-" only, never "." alone or "..".
bool IsSafeItemName(std::string_view itemName);
/// The file's lines in order; empty when the file is missing, the name is refused or the folder unknown.
std::vector<std::string> ReadLines(const std::filesystem::path& folder, std::string_view itemName);
/// Writes the lines (UTF-8 with byte-order mark, joined by CR LF) as the file's whole content; false,
/// with a logged reason, when the name is refused, the folder unknown or the write fails.
bool SaveLines(const std::filesystem::path& folder, std::string_view itemName,
               const std::vector<std::string>& content);
}  // namespace persistent_text

template <UtilFlavor F>
class PersistentTextOps {
  public:
    /// The lines of the named file in the persistent data folder; empty when it does not exist.
    static std::vector<std::string> Static_ReadTxtFormOrvane(std::string_view itemName) {
        return persistent_text::ReadLines(PersistentDataPath::Get(), itemName);
    }
    /// Creates or replaces the named file in the persistent data folder; false when refused or failed.
    static bool Static_SaveTxtFormOrvane(std::string_view itemName, const std::vector<std::string>& content) {
        return persistent_text::SaveLines(PersistentDataPath::Get(), itemName, content);
    }
};

}  // namespace zumzum
