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
    // Defined out of line, where the class is complete: the members hold jsonValue, and clang checks the
    // element type's completeness wherever the implicit members would be defined.
    jsonValue();
    ~jsonValue();
    jsonValue(const jsonValue&);
    jsonValue(jsonValue&&) noexcept;
    jsonValue& operator=(const jsonValue&);
    jsonValue& operator=(jsonValue&&) noexcept;

    /// Nodes nested deeper than this are refused: the scan recurses once per level.
    static constexpr int kMaxDepth = 64;

    /// Two or more brace groups become array elements; otherwise the key:value pairs fill the plain values,
    /// and each non-empty "[...]" value becomes a nested node under its key. A text nested deeper than
    /// kMaxDepth leaves the node empty, logs an error and returns false.
    bool Resolve(std::string_view str);

    StringDictionary m_value;
    engine::OrderedMap<std::string, jsonValue> m_dicJson;
    std::vector<jsonValue> m_listjson;

  private:
    /// Resolve at a nesting level from 1; false (the node part-filled) when a level passes kMaxDepth.
    bool ResolveNested(std::string_view str, int depth);
};

}  // namespace zumzum
