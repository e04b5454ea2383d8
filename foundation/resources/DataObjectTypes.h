#pragma once
// The registry of the game's data object types, shared by the built-in resources and the asset packs. It
// starts with the resource types of the foundation; other subsystems register theirs before loading them.
#include "engine/assets/DataObjectRegistry.h"

namespace zumzum {

class DataObjectTypes {
  public:
    /// The registry, created with "Resource", the folder index classes, "ResourceLoadType" and
    /// "CrateonManifest" registered.
    static engine::DataObjectRegistry& Registry();
};

}  // namespace zumzum
