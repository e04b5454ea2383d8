#pragma once
// Builds data objects from their JSON documents by type name. A document reads
//   {"type": "ConfigOther", "fields": { ... }}
// and the loader registered under "type" turns "fields" into the object.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/DataObject.h"

namespace engine {

class DataObjectRegistry {
  public:
    /// Builds an object from a document's "fields"; may throw nlohmann::json errors or return null on bad
    /// data.
    using Loader = std::function<std::shared_ptr<DataObject>(const nlohmann::json& fields)>;

    /// Registers the loader of a type name. False (logged) for an empty name, an empty loader or a name
    /// already registered, which keeps its first loader.
    bool Register(std::string typeName, Loader loader);
    /// Parses a document and builds its object; `origin` names it in log lines. Null (logged with the origin
    /// and reason) for text that is not JSON, a missing "type" or "fields", an unknown type, or a loader that
    /// throws or returns null.
    std::shared_ptr<DataObject> Parse(std::string_view text, std::string_view origin) const;

  private:
    std::map<std::string, Loader, std::less<>> m_loaders;
};

}  // namespace engine
