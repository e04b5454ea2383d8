#pragma once
// The manifest object "CrateonManifest" of the manifest pack: every asset pack with the packs it directly
// depends on.
//   {"type": "CrateonManifest", "fields": {"packs": [{"name": "sprite_bg", "dependencies": ["common"]}]}}
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/DataObject.h"

namespace zumzum {

class CrateonManifest : public engine::DataObject {
  public:
    static constexpr const char* kTypeName = "CrateonManifest";

    struct Pack {
        std::string name;
        std::vector<std::string> dependencies;
    };
    /// The packs in the manifest's order; a pack may be listed more than once.
    std::vector<Pack> packs;

    /// Builds the object from its fields; throws nlohmann::json errors unless every pack has a text name
    /// and a list of text dependencies (which may be left out: none).
    static std::shared_ptr<engine::DataObject> FromFields(const nlohmann::json& fields);
};

}  // namespace zumzum
