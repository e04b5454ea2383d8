#pragma once
// One file entry of an asset pack.
#include <cstdint>
#include <string>

namespace engine {

struct PackEntry {
    std::string path;        ///< the entry's path inside the archive, as stored
    std::string assetName;   ///< the file name without folders and extension, lower case (AssetName::OfPath)
    std::string extension;   ///< the extension without the dot, lower case; empty when none
    std::uint64_t size = 0;  ///< uncompressed size in bytes
    std::uint64_t archiveIndex = 0;  ///< position in the archive's directory
};

}  // namespace engine
