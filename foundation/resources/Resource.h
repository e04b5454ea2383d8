#pragma once
// The resource index as a data object (id "Resource"):
//   {"type": "Resource", "fields": {"m_sheet1": [{"id": "Bg22", "type": "Sprite", "CrateonName": "Sprite_BG",
//     "atlas": "", "DatalithPath": "AbIndex/Sprite_BG"}, ...]}}
// Every column but "id" may be left out (empty text).
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/DataObject.h"
#include "foundation/resources/ResourceInfo.h"

namespace zumzum {

class Resource : public engine::DataObject {
  public:
    static constexpr const char* kTypeName = "Resource";

    /// The rows in order; a null entry is a row that cannot be stored (a null row, or one without a text id).
    std::vector<std::shared_ptr<const ResourceInfo>> m_sheet1;

    /// Builds the object from its fields; throws nlohmann::json errors on columns of the wrong type.
    static std::shared_ptr<engine::DataObject> FromFields(const nlohmann::json& fields);
};

}  // namespace zumzum
