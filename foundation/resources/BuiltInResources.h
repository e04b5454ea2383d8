#pragma once
// The application's built-in resources: one resource store over the assets folder, for the whole process.
#include <filesystem>

#include "engine/assets/ResourceStore.h"
#include "foundation/resources/AssetSource.h"

namespace zumzum {

class BuiltInResources {
  public:
    /// The store, created at the first use over ResourceStore::DefaultRoot() with the game's data object
    /// types (DataObjectTypes).
    static engine::ResourceStore& Store();
    /// The store as an asset source.
    static AssetSource& Source();
    /// Replaces the store by a fresh one over `root`: every object loaded so far is forgotten.
    static void UseRoot(std::filesystem::path root);
};

}  // namespace zumzum
