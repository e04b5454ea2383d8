#pragma once
// Small line-list text files kept in the persistent data folder.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/time/Routine.h"
#include "foundation/utils/PersistentDataPath.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

namespace persistent_text {
/// Takes the lines that IEnumeratorLoadTxtFormOrvane read.
using ListDelegate = engine::Callback<void(std::vector<std::string>)>;

/// Whether a caller's file name may be used inside the folder: one optional leading "/", then letters,
/// digits, ".", "_" or "-" only, never "." alone or "..".
bool IsSafeItemName(std::string_view itemName);
/// The file's lines in order; empty when the file is missing, the name is refused or the folder unknown.
std::vector<std::string> ReadLines(const std::filesystem::path& folder, std::string_view itemName);
/// Writes the lines (UTF-8 with byte-order mark, joined by CR LF) as the file's whole content; false,
/// with a logged reason, when the name is refused, the folder unknown or the write fails.
bool SaveLines(const std::filesystem::path& folder, std::string_view itemName,
               const std::vector<std::string>& content);
/// The routine behind IEnumeratorLoadTxtFormOrvane.
engine::Routine LoadLinesByRequest(std::string itemName, ListDelegate fun);
}  // namespace persistent_text

template <UtilFlavor F>
class PersistentTextOps {
  public:
    using ListDelegate = persistent_text::ListDelegate;

    /// The lines of the named file in the persistent data folder; empty when it does not exist.
    static std::vector<std::string> Static_ReadTxtFormOrvane(std::string_view itemName) {
        return persistent_text::ReadLines(PersistentDataPath::Get(), itemName);
    }
    /// Creates or replaces the named file in the persistent data folder; false when refused or failed.
    static bool Static_SaveTxtFormOrvane(std::string_view itemName, const std::vector<std::string>& content) {
        return persistent_text::SaveLines(PersistentDataPath::Get(), itemName, content);
    }
    /// A routine that reads the named file of the persistent data folder through a web request (GET, at its
    /// first step) and then calls `fun`, when set and alive, once with the answer cut at every CR LF (empty
    /// lines kept, a leading byte-order mark dropped). A failed request or a refused name gives the empty
    /// list; an empty answer gives one empty line.
    static engine::Routine IEnumeratorLoadTxtFormOrvane(std::string itemName, ListDelegate fun) {
        return persistent_text::LoadLinesByRequest(std::move(itemName), std::move(fun));
    }
};

}  // namespace zumzum
