#pragma once
// The built-in resources: files under the assets folder, read by relative name, and the data objects among
// them ("<name>.json"), built through a DataObjectRegistry and kept for the run.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataObject.h"
#include "engine/assets/DataObjectRegistry.h"

namespace engine {

class ResourceStore {
  public:
    /// Reads under `root`; data objects are built by `registry`, which must outlive the store.
    ResourceStore(std::filesystem::path root, const DataObjectRegistry& registry);
    ResourceStore(const ResourceStore&) = delete;
    ResourceStore& operator=(const ResourceStore&) = delete;

    /// The environment's ZUMZUM_ASSETS_DIR when set and not empty, else the assets folder found from the
    /// running executable's folder (FindRoot).
    static std::filesystem::path DefaultRoot();
    /// The rule of DefaultRoot: `environmentValue` (null when unset) when not empty; else "assets" in
    /// `executableFolder` or in the nearest of its three parents that has one; else
    /// `executableFolder`/assets.
    static std::filesystem::path FindRoot(const char* environmentValue,
                                          const std::filesystem::path& executableFolder);

    /// The folder the store reads under.
    const std::filesystem::path& Root() const { return m_root; }
    /// The bytes of the file at a relative name ("Sprite_BG/Bg22.png"); nullopt (logged) for a name that
    /// fails AssetPath::IsSafeRelative or a file that cannot be read.
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name) const;
    /// The file's bytes as text, unchanged; nullopt (logged) as ReadBytes.
    std::optional<std::string> ReadText(std::string_view name) const;
    /// The data object `name` (the file `name` + ".json"), loaded at the first request and kept. A failed
    /// load is logged once and kept as nothing: later requests return null without a new attempt or log line.
    std::shared_ptr<DataObject> LoadDataObject(std::string_view name);
    /// LoadDataObject, as T; null also when the object is of another class.
    template <class T>
    std::shared_ptr<T> LoadDataObjectAs(std::string_view name) {
        return std::dynamic_pointer_cast<T>(LoadDataObject(name));
    }

  private:
    std::filesystem::path m_root;
    const DataObjectRegistry& m_registry;
    std::map<std::string, std::shared_ptr<DataObject>, std::less<>> m_dataObjects;
};

}  // namespace engine
