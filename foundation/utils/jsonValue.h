#pragma once
// A node of the tree that the JSON-like scanner builds: plain values, nested nodes and array elements.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "foundation/utils/StringDictionary.h"

namespace zumzum {

class jsonValue {
  public:
    /// Two or more brace groups become array elements; otherwise the key:value pairs fill the plain values,
    /// and each non-empty "[...]" value becomes a nested node under its key.
    void Resolve(std::string_view str);

    StringDictionary m_value;
    engine::OrderedMap<std::string, jsonValue> m_dicJson;
    std::vector<jsonValue> m_listjson;
};

}  // namespace zumzum
