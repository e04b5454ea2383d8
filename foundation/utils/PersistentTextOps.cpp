#include "foundation/utils/PersistentTextOps.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/net/HttpGet.h"
#include "foundation/utils/FileText.h"
#include "foundation/utils/TextSplit.h"

namespace zumzum::persistent_text {
namespace fs = std::filesystem;

namespace {
// The plain name inside the folder: callers write "/name" (joined onto the folder) or "name".
std::string_view PlainName(std::string_view itemName) {
    if (itemName.starts_with('/')) itemName.remove_prefix(1);
    return itemName;
}

std::optional<fs::path> FilePath(const fs::path& folder, std::string_view itemName) {
    if (folder.empty()) {
        engine::Log::Error("persistent text: the persistent data folder is not known");
        return std::nullopt;
    }
    if (!IsSafeItemName(itemName)) {
        engine::Log::Error("persistent text: refused file name \"" + std::string(itemName) + "\"");
        return std::nullopt;
    }
    return folder / PlainName(itemName);
}
}  // namespace

bool IsSafeItemName(std::string_view itemName) {
    std::string_view name = PlainName(itemName);
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                     c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}

std::vector<std::string> ReadLines(const fs::path& folder, std::string_view itemName) {
    std::optional<fs::path> path = FilePath(folder, itemName);
    if (!path) return {};
    try {
        std::optional<std::string> text = file_text::ReadAll(*path);
        return text ? file_text::SplitLines(*text) : std::vector<std::string>{};
    } catch (const fs::filesystem_error& error) {
        engine::Log::Error(std::string("persistent text: ") + error.what());
        return {};
    }
}

bool SaveLines(const fs::path& folder, std::string_view itemName, const std::vector<std::string>& content) {
    std::optional<fs::path> path = FilePath(folder, itemName);
    if (!path) return false;
    std::string text(file_text::kUtf8Bom);
    for (size_t i = 0; i < content.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += content[i];
    }
    try {
        file_text::WriteAtomically(*path, text);
        return true;
    } catch (const fs::filesystem_error& error) {
        engine::Log::Error(std::string("persistent text: ") + error.what());
        return false;
    }
}

engine::Routine LoadLinesByRequest(std::string itemName, ListDelegate fun) {
    std::vector<std::string> lines;
    // The folder is read when the routine first runs, as the request starts.
    if (std::optional<fs::path> path = FilePath(PersistentDataPath::Get(), itemName)) {
        engine::HttpRequest request;
        request.url = path->string();
        engine::HttpResult result = co_await engine::HttpGet(request);
        if (result.ok) {
            std::string_view text = result.body;
            if (text.starts_with(file_text::kUtf8Bom)) text.remove_prefix(file_text::kUtf8Bom.size());
            lines = text_split::SplitKeepingEmpty(text, "\r\n");
        }
    }
    if (fun.IsAlive()) fun(std::move(lines));
}

}  // namespace zumzum::persistent_text
