#pragma once
// An asset pack held loaded: its entries read as assets, found by path ignoring case, and the data objects
// among them built once and shared for as long as the pack is held.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/assets/AssetPack.h"
#include "engine/assets/DataObjectRegistry.h"
#include "foundation/resources/AssetSource.h"

namespace zumzum {

class LoadedPack final : public AssetSource {
  public:
    /// Holds `pack` (not null); data objects are built by `registry`, which must outlive this object.
    LoadedPack(std::unique_ptr<engine::AssetPack> pack, const engine::DataObjectRegistry& registry);
    /// Holds `pack` (not null), building data objects with the game's types (DataObjectTypes).
    explicit LoadedPack(std::unique_ptr<engine::AssetPack> pack);

    const engine::AssetPack& Pack() const { return *m_pack; }
    /// The data object whose asset name is `assetName` ignoring case (an entry "<any folders>/<name>.json"),
    /// shared like LoadDataObject; null (logged once) when the pack holds no such entry.
    std::shared_ptr<engine::DataObject> LoadDataObjectNamed(std::string_view assetName);

    bool Has(std::string_view name) override;
    std::optional<std::string> ReadText(std::string_view name) override;
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name) override;
    std::shared_ptr<engine::DataObject> LoadDataObject(std::string_view name) override;

  private:
    const engine::PackEntry* FindLogged(std::string_view name) const;
    // The object of a found entry, built once; for no entry, null with one log line per request.
    std::shared_ptr<engine::DataObject> ObjectOf(const engine::PackEntry* entry, std::string_view request);

    std::unique_ptr<engine::AssetPack> m_pack;
    const engine::DataObjectRegistry& m_registry;
    std::map<std::string, std::shared_ptr<engine::DataObject>, std::less<>> m_objects;  // by entry path
    std::set<std::string, std::less<>> m_missed;
};

}  // namespace zumzum
