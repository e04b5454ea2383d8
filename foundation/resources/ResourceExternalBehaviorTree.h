#pragma once
// The folder index class of behaviour-tree ids: ids only, with no asset list; nothing of this kind is loaded.
//   {"type": "ResourceExternalBehaviorTree", "fields": {"name": "<folder>", "ids": [...]}}
#include <memory>
#include <string_view>

#include "foundation/resources/FolderIndex.h"

namespace zumzum {

class ResourceExternalBehaviorTree : public FolderIndex {
  public:
    static constexpr std::string_view kClassName = "ResourceExternalBehaviorTree";

    explicit ResourceExternalBehaviorTree(const nlohmann::json& fields) : FolderIndex(fields) {}
    /// Builds the object from a document's fields; throws nlohmann::json errors on malformed fields.
    static std::shared_ptr<engine::DataObject> FromFields(const nlohmann::json& fields) {
        return std::make_shared<ResourceExternalBehaviorTree>(fields);
    }
};

}  // namespace zumzum
