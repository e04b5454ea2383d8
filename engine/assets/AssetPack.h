#pragma once
// A loaded asset pack: a zip archive held in memory, read entry by entry. Assets are found by asset name
// ignoring case: an entry's asset name is its file name without folders and without the extension
// ("AbIndex/Sprite_BG.json" is "sprite_bg"). Folder entries are not listed. Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/PackEntry.h"

struct zip;

namespace engine {

class AssetPack {
  public:
    /// Largest entry the pack will inflate; bigger entries are refused as damaged.
    static constexpr std::uint64_t kMaxEntryBytes = 256ull * 1024 * 1024;

    /// Opens a pack from its bytes (kept by the pack); `label` names it in log lines. Null (logged with the
    /// reason) when the bytes are not a readable zip archive.
    static std::unique_ptr<AssetPack> Open(std::vector<std::uint8_t> bytes, std::string label);
    /// Reads the file whole and opens it; null (logged) when it cannot be read or opened.
    static std::unique_ptr<AssetPack> OpenFile(const std::filesystem::path& path);

    ~AssetPack();
    AssetPack(const AssetPack&) = delete;
    AssetPack& operator=(const AssetPack&) = delete;

    /// The name used in log lines (the file path, or the label given to Open).
    const std::string& Label() const { return m_label; }
    /// Every file entry in archive order.
    const std::vector<PackEntry>& Entries() const { return m_entries; }
    /// The entry whose asset name is `name` ignoring case, and, when `extension` is given, whose extension is
    /// it ignoring case ("json", no dot). Null when none matches, and when several do (logged as ambiguous).
    const PackEntry* FindAsset(std::string_view name, std::string_view extension = {}) const;
    /// The entry stored under `path` ignoring case; null when none, or several (logged as ambiguous).
    const PackEntry* FindPath(std::string_view path) const;
    /// The entry's uncompressed bytes; nullopt (logged) when the entry is damaged or too large.
    std::optional<std::vector<std::uint8_t>> ReadBytes(const PackEntry& entry) const;
    /// The entry's bytes as text, unchanged; nullopt (logged) as ReadBytes.
    std::optional<std::string> ReadText(const PackEntry& entry) const;

  private:
    AssetPack(std::vector<std::uint8_t> bytes, std::string label, zip* archive);
    template <class Match>
    const PackEntry* FindUnique(std::string_view wanted, Match match) const;

    std::vector<std::uint8_t> m_bytes;
    std::string m_label;
    zip* m_archive;
    std::vector<PackEntry> m_entries;
};

}  // namespace engine
