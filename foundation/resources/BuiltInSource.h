#pragma once
// The built-in resources as an asset source: files under the resource store's root.
#include "engine/assets/ResourceStore.h"
#include "foundation/resources/AssetSource.h"

namespace zumzum {

class BuiltInSource final : public AssetSource {
  public:
    /// Reads through `store`, which must outlive the source.
    explicit BuiltInSource(engine::ResourceStore& store) : m_store(store) {}

    bool Has(std::string_view name) override;
    std::optional<std::string> ReadText(std::string_view name) override { return m_store.ReadText(name); }
    std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name) override {
        return m_store.ReadBytes(name);
    }
    /// The store's data object of the name without its ".json"; another name is refused (logged).
    std::shared_ptr<engine::DataObject> LoadDataObject(std::string_view name) override;

  private:
    engine::ResourceStore& m_store;
};

}  // namespace zumzum
