#pragma once
// The start's first step: the assets folder and its resource index, without which nothing else loads.
#include <filesystem>

namespace zumzum {

/// Uses `chosen` (the command line's folder) when not empty, else ResourceStore::DefaultRoot(), as the
/// built-in resources, and resolves the resource index from it. Returns the folder. Throws StartFailure
/// (GameDataUnusable): when there is no folder, with where it looked and how to point to one; when the
/// index does not load, with the index's file and the cause.
std::filesystem::path UseAssetsFolder(const std::filesystem::path& chosen);

}  // namespace zumzum
