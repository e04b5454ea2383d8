#pragma once
// Writes asset packs: zip archives of named files, the same bytes for the same files (entries in the given
// order, fixed times), so a pack built twice from the same assets keeps its digest.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PackFile {
    /// The entry's path inside the pack ("/" between folders).
    std::string path;
    std::vector<std::uint8_t> bytes;
};

class PackWriter {
  public:
    /// The pack's bytes; nullopt (logged) when the archive cannot be made.
    static std::optional<std::vector<std::uint8_t>> Build(const std::vector<PackFile>& files);
};

}  // namespace engine
