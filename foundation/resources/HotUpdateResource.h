#pragma once
// One asset pack of the update scene's list, as the loader reads it.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/resources/LoadedPack.h"

namespace zumzum {

struct HotUpdateResource {
    /// The pack's id from its version-list line: its folder name in lower case, which is also the asset name
    /// of the folder index object it carries.
    std::string id;
    /// The digest of the pack's bytes and their count, from the line.
    std::string md5{};
    std::int64_t size = 0;
    /// The line exactly as received.
    std::string baseInfo{};
    /// The stored digest of this id is the line's: the pack is in the cache.
    bool isCache = false;
    /// The cache version to request: the stored version (1 by default), plus 1 when not cached.
    int versionCache = 1;
    /// The loaded pack; null until its download or cache request completes, and when that request failed.
    std::shared_ptr<LoadedPack> ab;
};

}  // namespace zumzum
