#pragma once
// The editing-time index builder. It reads an assets source tree laid out as
//   <root>/<first>/<type text>/<folder>/<file>            one asset; its id is the file name
//   <root>/<first>/SpriteAtlas/<atlas id>.spriteatlas/    one atlas: "<atlas id>.spriteatlas" describes it
//                                                         (SpriteAtlas JSON), its picture lies beside it;
//                                                         the atlas and each of its sprites is an id
// (files nearer the root are copied but not indexed), and writes into an output assets folder a copy of
// every file, "Resource.json" and one "AbIndex/<folder>.json" per folder.
#include <filesystem>

#include "tools/resindex/ResourceIndexPlan.h"

namespace zumzum {

class ResourceIndexBuilder {
  public:
    /// Scans and checks the tree: unknown type folders, assets outside a folder, ids given twice, folders
    /// holding two kinds and unreadable content are errors of the plan.
    static ResourceIndexPlan Plan(const std::filesystem::path& sourceRoot);
    /// Plans the tree and, when the plan has no errors, writes the output (files whose bytes are unchanged
    /// are left as they are) and removes the files an earlier run wrote that this one did not. Returns the
    /// plan; its errors also cover files that could not be written.
    static ResourceIndexPlan Build(const std::filesystem::path& sourceRoot,
                                   const std::filesystem::path& outputRoot);
};

}  // namespace zumzum
