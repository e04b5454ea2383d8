#pragma once
// The versioned cache of downloaded asset packs: one file per pack id and version under a root folder
// (<root>/<packId>/<version>.pack). Storing a version replaces the other versions of that pack.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "engine/assets/AssetPack.h"

namespace engine {

class PackCache {
  public:
    /// A cache kept under `root` (created when the first pack is stored).
    explicit PackCache(std::filesystem::path root);

    /// Whether a pack id may name a cache entry: one or more of [a-z0-9_.-], and neither "." nor "..".
    static bool IsValidPackId(std::string_view packId);

    /// Writes the pack's bytes atomically under its id and version and drops its other versions. False
    /// (logged) for a refused id, which touches nothing on disk, or when the write fails.
    bool Store(std::string_view packId, int version, std::span<const std::uint8_t> bytes);
    /// The cached pack of that id and version; null when it is not cached or the id is refused (logged). A
    /// cached file that does not open as a pack is logged and deleted.
    std::unique_ptr<AssetPack> Load(std::string_view packId, int version);
    /// Where Store writes that id and version (the id must be valid).
    std::filesystem::path PathFor(std::string_view packId, int version) const;

  private:
    bool CheckPackId(std::string_view packId) const;
    void RemoveOtherVersions(const std::filesystem::path& kept) const;

    std::filesystem::path m_root;
};

}  // namespace engine
