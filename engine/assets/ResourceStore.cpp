/*
 * Finds the assets folder and serves files below it by relative name. Text and data object loading
 * are layered on the byte reader, so the name check there covers them too. Data objects are
 * remembered by name, failures included, so one file is parsed at most once per store.
 */
#include "engine/assets/ResourceStore.h"

#include <cstdlib>
#include <system_error>

#include "engine/assets/AssetPath.h"
#include "engine/assets/FileBytes.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kParentsSearched = 3;

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Falls back to the working directory when the link cannot be read.
    return error ? std::filesystem::path(".") : executable.parent_path();
}
}  // namespace

ResourceStore::ResourceStore(std::filesystem::path root, const DataObjectRegistry& registry)
    : m_root(std::move(root)), m_registry(registry) {}

std::filesystem::path ResourceStore::DefaultRoot() {
    return FindRoot(std::getenv("ZUMZUM_ASSETS_DIR"), ExecutableFolder());
}

std::filesystem::path ResourceStore::FindRoot(const char* environmentValue,
                                              const std::filesystem::path& executableFolder) {
    if (environmentValue && *environmentValue) return environmentValue;
    std::filesystem::path folder = executableFolder;
    // Level 0 is the executable's own folder. From /a/b/c/d/e the search tries e, d, c and b, and
    // the nearest match wins.
    for (int level = 0; level <= kParentsSearched; ++level) {
        std::error_code error;
        if (std::filesystem::is_directory(folder / "assets", error)) return folder / "assets";
        // Stops at the file system root, which has no parent to climb to.
        if (!folder.has_relative_path()) break;
        folder = folder.parent_path();
    }
    return executableFolder / "assets";
}

std::optional<std::vector<std::uint8_t>> ResourceStore::ReadBytes(std::string_view name) const {
    if (!AssetPath::IsSafeRelative(name)) {
        std::string line = "resource name refused: '";
        line += name;
        line += "'";
        Log::Error(line);
        return std::nullopt;
    }
    return FileBytes::Read(m_root / std::string(name));
}

std::optional<std::string> ResourceStore::ReadText(std::string_view name) const {
    std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::shared_ptr<DataObject> ResourceStore::LoadDataObject(std::string_view name) {
    // The map compares transparently, so a lookup needs no temporary string.
    auto cached = m_dataObjects.find(name);
    if (cached != m_dataObjects.end()) return cached->second;
    std::string fileName(name);
    fileName += ".json";
    std::optional<std::string> text = ReadText(fileName);
    std::shared_ptr<DataObject> object = text ? m_registry.Parse(*text, fileName) : nullptr;
    // Stores null for a failed load as well, so a file that appears later is not picked up by this
    // store. Callers asking for the same name share one object.
    m_dataObjects.emplace(std::string(name), object);
    return object;
}

}  // namespace engine
