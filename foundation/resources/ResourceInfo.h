#pragma once
// One row of the resource index, and the resolved index itself: id -> row, read once from the built-in data
// object "Resource" and kept for the process.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"

namespace zumzum {

class ResourceInfo {
  public:
    std::string id;
    /// The type text: the member name of a ResourceType.
    std::string type;
    /// The asset pack that carries the asset; kept, not read at run time.
    std::string CrateonName;
    /// For pictures in an atlas and for the atlas itself, the atlas id; empty otherwise.
    std::string atlas;
    /// The folder index object that lists the id: "AbIndex/" + folder name (for atlas rows, + atlas id).
    std::string DatalithPath;

    /// The resolved index, in the order in which the ids first occur; a later row replaces an earlier one.
    static inline engine::OrderedMap<std::string, std::shared_ptr<const ResourceInfo>> ListDic;
    /// Whether the index has been resolved.
    static inline bool isReslove = false;

    /// Resolves the index when it is not resolved yet, then gives the stored row of `id` (exact case), or
    /// null when there is none.
    static std::shared_ptr<const ResourceInfo> GetId(std::string_view id);
    /// Reads the built-in "Resource" into ListDic row by row. Stops at a row that cannot be stored, keeping
    /// the rows stored before it and leaving isReslove false, so the next GetId tries again.
    static void Reslove();
};

}  // namespace zumzum
