#pragma once
// One asset pack of the update scene's list, as the loader reads it.
#include <memory>
#include <string>

#include "foundation/resources/LoadedPack.h"

namespace zumzum {

struct HotUpdateResource {
    /// The pack's id from its version-list line: its folder name in lower case, which is also the asset name
    /// of the folder index object it carries.
    std::string id;
    /// The loaded pack; null until its download or cache request completes, and when that request failed.
    std::shared_ptr<LoadedPack> ab;
};

}  // namespace zumzum
