#pragma once
// Where the assets named by a folder index object are read: the built-in resources or one loaded asset pack.
// Names are paths relative to the source (store-relative file names, or entry paths inside the pack).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataObject.h"

namespace zumzum {

class AssetSource {
  public:
    virtual ~AssetSource() = default;

    /// Whether an asset is stored under `name`; a missing one is logged.
    virtual bool Has(std::string_view name) = 0;
    /// The asset's text, unchanged; nullopt (logged) when it cannot be read.
    virtual std::optional<std::string> ReadText(std::string_view name) = 0;
    /// The asset's bytes; nullopt (logged) when they cannot be read.
    virtual std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name) = 0;
    /// The data object stored under `name` (a ".json" name), built at the first request and shared by every
    /// later one; a failure is logged once and kept as nothing.
    virtual std::shared_ptr<engine::DataObject> LoadDataObject(std::string_view name) = 0;
};

}  // namespace zumzum
