#pragma once
// What the index builder found in an assets source tree: the files to copy, the index rows and the folder
// index objects, all in a stable order.
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "foundation/resources/ResourceInfo.h"
#include "foundation/resources/ResourceType.h"

namespace zumzum {

struct IndexedFolder {
    ResourceType kind = ResourceType::None;
    std::vector<std::string> ids;
    /// Asset names relative to the assets root, position i for ids[i].
    std::vector<std::string> assets;
};

struct ResourceIndexPlan {
    /// Every file of the tree, relative to its root with "/" separators, sorted.
    std::vector<std::string> files;
    /// The index rows in file order; an atlas's picture rows follow its own row.
    std::vector<ResourceInfo> rows;
    /// Folder name -> folder index object, in the order the folders first occur.
    engine::OrderedMap<std::string, IndexedFolder> folders;
    /// Problems that stop the build, each naming the file.
    std::vector<std::string> errors;
};

}  // namespace zumzum
