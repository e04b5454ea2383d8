#pragma once
// An index row built from an asset file's path, at editing time. The assets lie under a data folder as
//   <data folder>/<first>/<type text>/<folder>/<file>
// and pictures packed into an atlas as <data folder>/<first>/SpriteAtlas/<atlas id>.spriteatlas/<file>.
#include <string>
#include <string_view>

namespace zumzum {

class ResourceItemInfo {
  public:
    std::string id;
    std::string type;
    std::string CrateonName;
    std::string atlas;
    std::string DatalithPath;
    /// The row as pair-list text: type, id, CrateonName, atlas and DatalithPath, in this order.
    std::string lineInfo;

    /// Builds the row of the file at `resourecePath`, a path that starts with `dataPath`. When no file is
    /// there every field stays empty; with fewer than two path parts under the data folder, type, atlas and
    /// lineInfo stay empty.
    ResourceItemInfo(std::string_view resourecePath, std::string_view dataPath);
};

}  // namespace zumzum
