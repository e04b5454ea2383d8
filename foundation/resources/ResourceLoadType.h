#pragma once
// The load-mode settings: the update server's base address, read from the built-in data object
// "ResourceLoadType", and the load mode in force for the process.
//   {"type": "ResourceLoadType", "fields": {"AndroidURL": "", "IOSURL": ""}}
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/DataObject.h"
#include "foundation/resources/LoadMode.h"

namespace zumzum {

class ResourceLoadType : public engine::DataObject {
  public:
    static constexpr const char* kTypeName = "ResourceLoadType";

    /// Base address of the update server; empty by default.
    std::string AndroidURL;
    /// A second base address; nothing reads it.
    std::string IOSURL;

    /// The load mode for the whole process; only the update scene switches it, to Crateon, when it starts.
    static inline LoadMode m_type = LoadMode::Resources;
    /// Whether i() has tried to load the object.
    static inline bool isReady = false;
    /// The loaded object; null before i() and when the object is missing.
    static inline std::shared_ptr<ResourceLoadType> Instance;

    /// The object, loaded from the built-in resources at the first call and kept; a missing object stays
    /// missing (null) and is not looked for again.
    static ResourceLoadType* i();

    /// Builds the object from its fields; both addresses may be left out (empty).
    static std::shared_ptr<engine::DataObject> FromFields(const nlohmann::json& fields);
};

}  // namespace zumzum
